#pragma once
// The frame both demonstration windows share: the off-screen picture, the entry stage (the blinking
// marker, the panel explaining the keys, "&Finished Truth Table"), the menus "&File" and "&Help",
// the file loading and the hint window's text and buttons. TKMapWin and TQCWin fill in their model.

#include "common/ui/menu_commands.h"
#include "mirabex/model/tutor_drawing.h"
#include "mirabex/model/tutor_values.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

class QFrame;
class QPushButton;
class QTimer;

namespace corvessa {
class THelpWin;
}

namespace mirabex {

enum class TutorCommand { LoadTruthTable, Close, Exit, About };

class TutorWin : public QMainWindow {
    Q_OBJECT
public:
    // hint: the program's hint window, which this window drives while it is open.
    TutorWin(const QString& caption, int blinkMs, corvessa::THelpWin* hint, QWidget* parent = nullptr);

    virtual void NextScreen() = 0;
    virtual void PrevScreen() = 0;

    // "&Finished Truth Table" (ContButClick).
    void ContButClick();
    // "&Load Truth Table" on a chosen path (OpenFile).
    void OpenFile(const QString& path);
    void mnLoadClick();

    const QImage& picture() const { return picture_; }
    QWidget* pictureWidget() const { return pictureWidget_; }
    QFrame* entryPanel() const { return panel_; }
    QPushButton* finishButton() const { return finish_; }
    QAction* command(TutorCommand id) const { return commands_[id]; }
    bool markerOn() const { return markerOn_; }
    TutorUnits units() const { return units_; }

    // Keys and clicks of the picture (the window takes them before any control).
    void typeKey(int key, const QString& text);
    void clickPicture(QPoint at);

signals:
    // The window was closed; the selection dialog comes back.
    void closed();
    // "E&xit!" was chosen.
    void exitRequested();
    void aboutRequested();

protected:
    // The model's side.
    virtual bool entering() const = 0;
    virtual bool modelTypeChar(char c) = 0;
    virtual bool modelUp() = 0;
    virtual bool modelDown() = 0;
    virtual bool modelClick(int y, int lineHeight) = 0;
    virtual void modelFinish() = 0;
    virtual const TutorValues& modelValues() const = 0;
    virtual void modelSetValues(const TutorValues& values) = 0;
    virtual std::string modelCaption() const = 0;
    virtual bool modelNextEnabled() const = 0;
    virtual bool modelPreviousEnabled() const = 0;
    virtual void paintModel(corvessa::Canvas& canvas, bool markerOn) const = 0;
    virtual corvessa::Point modelPictureSize(const TutorUnits& u) const = 0;

    // After a change of the model: the hint window's text and buttons, the entry stage's widgets
    // and the picture (UpDateBMP).
    void refresh();
    void stopBlinking();
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void finishSetup();  // called by the subclass once its model exists

private:
    void buildMenus();
    void buildPanel();
    void redraw();

    corvessa::THelpWin* hint_;
    corvessa::MenuCommands<TutorCommand> commands_;
    QWidget* pictureWidget_ = nullptr;
    QFrame* panel_ = nullptr;
    QPushButton* finish_ = nullptr;
    QTimer* blink_ = nullptr;
    QImage picture_;
    TutorUnits units_;
    bool markerOn_ = true;
};

}  // namespace mirabex
