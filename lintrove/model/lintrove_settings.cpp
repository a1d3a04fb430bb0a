/*
 * Reads and writes the window's bounds and options in an IniFile, picks the bounds the window
 * opens with and the bounds saved when it closes, builds the hint topics, decides when copy and
 * print are enabled, and places the printed picture on the page. read and write use the same
 * section and key names, so what write saves, read returns. A -1 from read marks a bound as
 * absent, and startBounds then ignores the saved bounds. closingBounds gives the values that write
 * stores, and startBounds takes what read returns.
 */
#include "lintrove/model/lintrove_settings.h"

#include <cmath>

namespace lintrove {

namespace {

// read and write both use these section names; renaming one in only one place would make saved
// values unreadable.
constexpr const char* kPosition = "WirePosition";
constexpr const char* kOptions = "Options";

}  // namespace

// A missing key gives -1 for each bound and true for each option, the same as the struct's
// defaults, so an empty file gives default settings.
LintroveSettings LintroveSettings::read(const corvessa::IniFile& ini) {
    LintroveSettings s;
    s.left = ini.readInt(kPosition, "Left", -1);
    s.top = ini.readInt(kPosition, "Top", -1);
    s.width = ini.readInt(kPosition, "Width", -1);
    s.height = ini.readInt(kPosition, "Height", -1);
    s.drawGrid = ini.readBool(kOptions, "DrawGrid", true);
    s.showHelp = ini.readBool(kOptions, "ShowHelp", true);
    return s;
}

void LintroveSettings::write(corvessa::IniFile& ini) const {
    ini.writeInt(kPosition, "Left", left);
    ini.writeInt(kPosition, "Top", top);
    ini.writeInt(kPosition, "Width", width);
    ini.writeInt(kPosition, "Height", height);
    ini.writeBool(kOptions, "DrawGrid", drawGrid);
    ini.writeBool(kOptions, "ShowHelp", showHelp);
}

// Example: on a 1024 by 768 screen the default is 800 by 600 at left 112, top 84. A screen exactly
// 790 wide is not above 790, so the width is 640.
WindowBounds startBounds(int screenWidth, int screenHeight, const LintroveSettings& s) {
    WindowBounds b;
    b.width = screenWidth > 790 ? 800 : 640;
    b.height = screenHeight > 550 ? 600 : 480;
    b.left = (screenWidth - b.width) / 2;
    b.top = (screenHeight - b.height) / 2;
    // present needs all four bounds set. fits also rejects other negative positions and zero
    // sizes. The long long sums keep left plus width from overflowing int.
    const bool present = s.left != -1 && s.top != -1 && s.width != -1 && s.height != -1;
    const bool fits = s.left >= 0 && s.top >= 0 && s.width > 0 && s.height > 0 &&
                      static_cast<long long>(s.left) + s.width <= screenWidth &&
                      static_cast<long long>(s.top) + s.height <= screenHeight;
    // Example: saved bounds 100, 50, 700 by 500 fit a 1024 by 768 screen (800 <= 1024, 550 <= 768)
    // and are used unchanged. On a 640 by 480 screen they do not fit, and the centred default is
    // kept.
    if (present && fits) b = {s.left, s.top, s.width, s.height};
    return b;
}

WindowBounds closingBounds(const WindowBounds& window, int screenWidth, int screenHeight, bool maximized) {
    // A window at least as large as the screen both ways counts as filling it even when not
    // maximized. The 10, 10, 100 by 100 result then passes startBounds' fit test on any screen of
    // at least 110 by 110.
    const bool fills = maximized || (window.width >= screenWidth && window.height >= screenHeight);
    return fills ? WindowBounds{10, 10, 100, 100} : window;
}

// Each entry's index in the array is its topic number, and two entries share the picture name
// "MOVEBTN".
corvessa::HintTopicTable lintroveHintTopics() {
    struct Entry {
        const char* picture;
        const char* text;
    };
    static const Entry entries[20] = {
        {"HELPBMP",
         "\rUse the NEXT and PREVIOUS buttons to navigate to new help topics. \rThe CLOSE button will hide "
         "this "
         "window.\rUse the mouse to relocate the Window."},
        {"WIREDIA", " "},
        {"CHIPIN",
         "To enter a Wiring Diagram, first \rselect the CHIP button, to enable \rplacing Chips on the "
         "diagram.\rThen mouse/click to place a Chip at the desired position in the circuit."},
        {"MOVEBTN",
         "The Digital Chips can be moved \rby selecting the MOVE Button.\rMouse click on a Chip and, while "
         "\rholding the mouse button down, drag the Chip to the new location."},
        {"CHPMVE",
         "The first Chip placed can \rbe moved both Left and \rRight, and Up and Down. \rAll other chips "
         "must "
         "aline \rto the first chip, thus no Up or Down."},
        {"GNDMVE",
         "Note: The GND (ground) \rpower  rail  can  also  be \rmoved Up or Down. \rThis enables sizing of "
         "the "
         "total diagram to allow for all the later placed components."},
        {"TERMIN",
         "Input and Output Terminals are \rplaced by the TERM button. \rMouse  click  at  the  desired "
         "\rterminal locations, and then enter the descriptive text of the terminals."},
        {"COMPIN",
         "Electronic components (such as \rresistors, capacitors, & diodes), \rcan be placed by the COMP "
         "\rbutton.  Mouse click at the desired location, and enter the component value."},
        {"TEXTIN",
         "The  TEXT  button  allows  the \rplacing  of  text  comments  with  \rthe diagram.  \rBoth "
         "standard "
         "text and symbol characters \rare available. "},
        {"MOVEBTN",
         "The individual components (such \ras resistors & LEDs), and text \r(also text component "
         "values),\rcan be moved by mouse click and drag, after first selecting the MOVE Button."},
        {"MVETXT",
         "Note:  Descriptive text \r(such as the component\rvalues)  can  also  be  moved  around  the "
         "\rindividual component.\rTo do this, use mouse click and drag."},
        {"SELBUT",
         "Desired objects (such as chips, \rcomponents, and terminals) can \rbe selected (high-lighted) by "
         "use "
         "\rof the SELECT button.   After selecting this button click on the object."},
        {"MODTXT",
         "The displayed text (such as \rcomments and component\rvalues) can be altered in value.\rWhen "
         "SELECT "
         "is active, double click the text and/or component to alter it."},
        {"DELBTN",
         "Undesired selected (high-lighted) \robjects  (such  as  Text,  Chips, \rComponents, Joins, and "
         "Wires) \rcan be deleted by the DEL button.\rNote: Only the selected object is deleted."},
        {"WIREBTN",
         "Wire  links  are  placed  by  first\rselecting  the  WIRE  button.\rWire connections are used to "
         "\rmake connections between objects (i.e Terminals, Components, and Chip Pins)."},
        {"WIRE2",
         "Wire Connections can be made \rto (and from) terminals or Pins.   \rClick on the center of the "
         "Pins, "
         "\ror Terminals, to start (or end) \rthe links."},
        {"WIRE1",
         "Wire link connections can also \rbe made to (and from) the legs   \rof components. \rNote: "
         "Intermediate bends in \rthe wire can be obtained by mouse clicks."},
        {"JOINBTN",
         "Wire links must join objects (such as \rComponents, Pins, or Terminals) \rto other specific "
         "objects. "
         "\rHowever, extra JOIN objects can also be placed to allow for wire connections."},
        {"INTIMG",
         "The digital Chips's Internal \rSchematics can be displayed \ron the circuit chips.\rThis option is "
         "altered on/off via the OPTIONS menu item, or by CTRL-I."},
        {"CPYPRT",
         "Note that the Wiring Diagram \rcan be printed to the printer \ror copied to the clipboard \r(and "
         "pasted in other programs, \rsuch as word processors)."},
    };
    corvessa::HintTopicTable table;
    // The loop bound 20 and lastTopic 19 must match the entry array's size. Only topic 1 gets a
    // picture place; every other topic keeps std::nullopt.
    for (int i = 0; i < 20; ++i) {
        corvessa::HintTopic t{entries[i].picture, entries[i].text, std::nullopt};
        if (i == 1) t.picturePlace = kHintDiagramPlace;
        table.topics[i] = t;
    }
    table.lastTopic = 19;
    return table;
}

// Both sizes must be at least 10 pixels, and the diagram must have some item.
bool canCopyPicture(const Diagram& d, int width, int height) {
    return width > 9 && height > 9 && d.hasItems();
}

bool canPrintPicture(const Diagram& d, int width, int height) {
    // Unlike copying, printing needs at least one chip; other items alone do not enable it.
    return width > 9 && height > 9 && !d.chips.empty();
}

// Example: page 1000 wide, picture 400 by 300 gives left 120, width 760, height lround(760 * 300 /
// 400) = 570, so the rect is 120, 10, 880, 580. A picture width of zero or less gives zero height
// instead of dividing by zero.
corvessa::Rect printPlacement(int pageWidth, int pictureWidth, int pictureHeight) {
    const int left = static_cast<int>(std::lround(pageWidth * 0.12));
    const int width = static_cast<int>(std::lround(pageWidth * 0.76));
    const int height =
        pictureWidth > 0
            ? static_cast<int>(std::lround(static_cast<double>(width) * pictureHeight / pictureWidth))
            : 0;
    return {left, 10, left + width, 10 + height};
}

// The character is inserted between quotes exactly as passed, with no conversion.
std::string unkeptCharacterMessage(const std::string& character) {
    return "The character \"" + character + "\" cannot be kept in the diagram.";
}

}  // namespace lintrove
