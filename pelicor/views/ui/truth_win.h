#pragma once
// TQMcWin: the truth-table window of the Boolean Evaluator. It owns one table and shows it in one
// of five views (Truth Table, Prime Implicants, Minimal Cover, AND Circuit, NAND Circuit) under a
// 29-pixel button bar; the picture of each view is drawn off screen by the view models and copied
// to the window. The window types and fills the table, keeps its file, and hands the function to
// the K-map window and to a multiplexer.

#include "common/model/random_source.h"
#include "common/ui/menu_commands.h"
#include "pelicor/core/quine_mccluskey.h"
#include "pelicor/core/truth_table.h"
#include "pelicor/views/model/minimal_cover_view.h"
#include "pelicor/views/model/truth_cursor.h"
#include "pelicor/views/model/truth_window.h"
#include "pelicor/views/ui/document_win.h"
#include "pelicor/views/ui/prog_dlg.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

#include <functional>
#include <map>

class QActionGroup;
class QScrollBar;
class QTimer;
class QToolButton;

namespace pelicor {

// The window's menu and popup commands.
enum class TruthCommand {
    NewCircuit,
    NewEquation,
    NewTruthTable,
    NewMultiplexer,
    Open,
    Save,
    SaveAs,
    Close,
    CloseAll,
    Print,
    PrinterSetup,
    Exit,
    Undo,
    CopyPicture,
    CopyText,
    VariableNumber,
    VariableNames,
    ViewTruthTable,
    ViewPrimeImplicants,
    ViewMinimalCover,
    ViewAndCircuit,
    ViewNandCircuit,
    SolveMux,
    SolveKMap,
    FillZeros,
    FillOnes,
    FillDontCare,
    FillRandom,
    FillRandomX,
    FillAlternate,
    FillParity,
    PopupMux,
    PopupKMap
};

class TQMcWin : public TDocumentWin {
    Q_OBJECT
public:
    // New: an untitled table named request.path; Open: the .TRT file at request.path; ImportPla:
    // the first output of the PLA file at request.path. The caption is request.caption.
    explicit TQMcWin(const DocumentRequest& request, QWidget* parent = nullptr);
    ~TQMcWin() override;

    // Wide enough for the button bar and the table, as tall as sixteen rows.
    QSize sizeHint() const override { return preferredSize_; }
    bool queryClose() override;
    int firstHintTopic() const override { return kTruthWindowHintTopic; }

    // Where "Solve by &K-Map" opens the K-map window (tests look at the hand-over instead).
    using KMapOpener = std::function<void(QWidget*, const FunctionHandOver&)>;
    static void setKMapOpener(KMapOpener opener);

    QAction* command(TruthCommand id) const;
    QMenu* popupMenu() const { return popup_; }
    QMenu* solveMenu() const { return solve_; }
    QToolButton* viewButton(TruthView view) const;
    QToolButton* helpButton() const { return help_; }
    QWidget* buttonStrip() const { return strip_; }
    QScrollBar* verticalBar() const { return vbar_; }
    QScrollBar* horizontalBar() const { return hbar_; }
    // The progress dialog of a run under way (nullptr otherwise).
    TProgDlg* progressDialog() const { return progress_; }

    const TTruthTable& table() const { return table_; }
    const TruthWindowState& state() const { return state_; }
    const TruthCursor& cursor() const { return cursor_; }
    const QuineMcCluskey& minimiser() const { return qm_; }
    int rowHeight() const { return rowHeight_; }
    bool cursorFrameShown() const;
    // The off-screen picture of the client area, as last drawn.
    const QImage& picture() const { return picture_; }
    // What "Copy Screen &Picture" and "&Print..." take: the picture without the button strip.
    QImage copyPicture() const;
    // The picture was drawn this many times (tests watch the Minimal Cover view's throttle).
    int drawCount() const { return drawCount_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildButtonStrip();
    QAction* addCommand(TruthCommand id, QMenu* menu, const QString& caption, std::function<void()> slot,
                        const QKeySequence& key = {});
    bool isActiveDocument() const;
    void setCaption(const std::string& caption);

    // InitTruth: row count, visible rows, scroll range and cursor from the top.
    void initTruth();
    // Draws the current view into the off-screen picture and sets the scroll bars from it.
    void redraw();
    void updateCommands();
    void updatePopup();
    void resetScrollBars();
    QSize pictureSize() const;
    void layoutChildren();
    void blinkTick();
    void coverRepaintRequest();
    void scrolled();

    // The view buttons.
    void truthBtnClick();
    void primeBtnClick();
    void minButClick();
    void circuitBtnClick(bool nand);
    // InitPrime with its progress dialog; false when it built no lists.
    bool initPrime();

    void mnPopClick(int tag);
    void mnUndoClick();
    void mnCpyTextClick();
    void mnCpyPicClick(int tag);
    void mnVarNumsClick();
    void mnVarNmeClick();
    void mnSKMapClick();
    void mnMuxClick();
    bool mnSaveClick();
    bool mnSaveAsClick();
    bool saveFile(const std::string& path);
    // Asks kSaveChangesQuestion about a modified table, saves on Yes, and clears the flag.
    void offerSaveBeforeVariables();

    TTruthTable table_;
    TruthWindowState state_;
    TruthCursor cursor_;
    QuineMcCluskey qm_;
    CoverRepaintThrottle throttle_;
    corvessa::RandomSource random_;
    int rowHeight_ = 20;
    QSize preferredSize_;

    corvessa::MenuCommands<TruthCommand> commands_;
    std::map<TruthCommand, QAction*> shared_;  // the items the base class makes
    QMenu* solve_ = nullptr;
    QMenu* popup_ = nullptr;
    QActionGroup* viewItems_ = nullptr;
    QWidget* strip_ = nullptr;
    std::map<TruthView, QToolButton*> viewButtons_;
    QToolButton* help_ = nullptr;
    QScrollBar* vbar_ = nullptr;
    QScrollBar* hbar_ = nullptr;
    QTimer* timer_ = nullptr;
    QElapsedTimer clock_;
    QPointer<TProgDlg> progress_;

    QImage picture_;
    bool blinkOn_ = true;
    bool painting_ = false;
    bool busy_ = false;           // a view is being computed: no drawing
    bool closeAfterRun_ = false;  // the window was closed during a run
    bool settingBars_ = false;
    int drawCount_ = 0;
};

}  // namespace pelicor
