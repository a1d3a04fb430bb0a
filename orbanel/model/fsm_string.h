#pragma once
// The FSM string (the input string a machine runs on): 100 symbol entries edited in the entry
// dialog, its .FSS file, and the drawing of the dialog's 5 by 10 grid.

#include "common/model/canvas.h"

#include <array>
#include <string>

namespace orbanel {

inline constexpr int kStringEntries = 100;
inline constexpr const char* kFssHeader = "FSM String";
inline constexpr const char* kFssError = "Error in Save file";
inline constexpr const char* kStringCaption = "Enter the FSM String";
// A string of one symbol is not saved (a run needs two): said instead of writing nothing silently.
inline constexpr const char* kFssTooShort =
    "An FSM String of one symbol cannot be saved.\rEnter at least two symbols.";
inline constexpr const char* kFssFilter = "FSM String (*.FSS)|*.FSS|All Files (*.*)|*.*";

// One input symbol: up to 3 characters when typed, up to 5 when read from a file.
struct StringSymbol {
    std::string text;
    char flag = '0';  // '1': shown in the Symbol font
    bool symbol() const { return flag == '1'; }
    friend bool operator==(const StringSymbol&, const StringSymbol&) = default;
};

// Keys of the entry dialog besides typed characters.
enum class StringKey { Enter, Right, Left, Up, Down, Delete, Backspace };

// Pixel measures of the entry grid: w and h are half the text heights of "W" and "H" in
// 14-point "Times New Roman".
struct StringGridMetrics {
    int w = 10;
    int h = 10;
};

// The FSM string with the entry dialog's editing state.
class FsmString {
public:
    FsmString() { clearAll(); }

    const std::array<StringSymbol, kStringEntries>& symbols() const { return symbols_; }
    const StringSymbol& symbol(int index) const { return symbols_[static_cast<std::size_t>(index)]; }
    int lastIndex() const { return lastIndex_; }  // -1 when empty
    int count() const { return lastIndex_ + 1; }
    int cursor() const { return cursor_; }
    int firstShown() const { return firstShown_; }
    bool newEntry() const { return newEntry_; }
    const std::string& fileName() const { return fileName_; }  // "*.FSS" at first
    // "Enter the FSM String", or "FSM String: " and the file after a load or save.
    const std::string& caption() const { return caption_; }

    // Opening the dialog: cursor on entry 0, new entry set, string unchanged.
    void openDialog();
    // A typed character (code 14 and above; others are ignored). Returns true when it changed.
    bool typeChar(unsigned char c);
    void key(StringKey k);
    // A left click at a client point of the grid: moves the cursor to a cell up to the last index.
    bool clickAt(int x, int y, const StringGridMetrics& m);
    // The "Symbol Font" check box of the cursor entry.
    bool cursorSymbol() const { return symbol(cursor_).symbol(); }
    void setCursorSymbol(bool on);
    // The character picker's result: code 33 and above is typed; a checked Symbol box sets the flag.
    void addPickedChar(int code, bool symbolBox);
    // "Clear All": every entry empty, last index -1, cursor and first shown 0, caption restored.
    void clearAll();
    // The store button is enabled once the last index is 0 or more.
    bool canStore() const { return lastIndex_ >= 0; }

    // Sets the string directly (batch mode and tests); at most 100 symbols, texts cut to 5.
    void setSymbols(const std::vector<StringSymbol>& symbols);

    // The file can hold the string: two symbols or more.
    bool canSaveFile() const { return lastIndex_ >= 1; }
    // The .FSS file text; empty when there is nothing to save (fewer than two symbols).
    std::string fssText() const;
    // Saves to path. Returns "" on success, kFssTooShort for a string of one symbol (nothing is
    // written, the file name and caption stay), or kFssError. Sets the file name and caption.
    std::string saveFss(const std::string& path);
    // Loads from path. Returns "" or kFssError (the string is then cleared). The caption names
    // the file in every case.
    std::string loadFss(const std::string& path);
    // Parses file bytes; false leaves the string cleared.
    bool parseFss(const std::string& bytes);

private:
    void setChosenFile(const std::string& path);
    void moveCursor(int to);
    std::array<StringSymbol, kStringEntries> symbols_;
    int lastIndex_ = -1;
    int cursor_ = 0;
    int firstShown_ = 0;
    bool newEntry_ = true;
    std::string fileName_ = "*.FSS";
    std::string caption_ = kStringCaption;
};

// Measures w and h on the canvas (it sets the grid font).
StringGridMetrics measureStringGrid(corvessa::Canvas& canvas);
// The dialog's grid with the entries first shown .. first shown + 49; the cursor frame is drawn
// when cursorVisible (it blinks every 500 ms).
void drawStringGrid(corvessa::Canvas& canvas, const FsmString& string, const StringGridMetrics& m,
                    bool cursorVisible);

}  // namespace orbanel
