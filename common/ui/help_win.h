#pragma once
// THelpWin: the suite's small borderless hint window that stays on top near the bottom-right
// corner of the screen and pages through the numbered topics of its program's table.

#include "common/model/help_navigator.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QScreen;

namespace corvessa {

class THelpWin : public QWidget {
    Q_OBJECT
public:
    explicit THelpWin(QWidget* parent = nullptr);

    // The program's topics; without a table the window shows what setText() and setPicture()
    // give it and "Next" and "Previous" only report their presses (the tutor drives it so).
    void setTopicTable(HintTopicTable table);
    // Turns a topic's picture name into a picture; the default loads the resource ":/<name>".
    void setPictureLoader(std::function<QPixmap(const QString&)> loader);
    // Keys and button presses hand the keyboard focus back to this window.
    void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }

    // What a window calls when it opens: it passes the topic after the one it wants.
    void setTopic(int topicPlusOne);
    // Shows topic t (the same as setTopic(t + 1)).
    void showTopic(int topic) { setTopic(topic + 1); }
    int topic() const { return navigator_.topic(); }
    const HelpNavigator& navigator() const { return navigator_; }

    // Direct control, for programs that set the text of their steps themselves.
    void setText(const QString& text);
    QString text() const;
    void setPicture(const QPixmap& picture, const QRect& place = {});
    void setNextEnabled(bool on);
    void setPreviousEnabled(bool on);

    // Puts the window 20 pixels from the right and 25 from the bottom of its screen (flush with
    // the corner on narrow screens).
    void placeAtScreenCorner();
    // After the screen's usable area changed size the window goes flush into its corner.
    void placeAfterScreenResize(const QRect& area);

    void clickNext();
    void clickPrevious();
    void clickClose();

signals:
    // "Close" was pressed: the owner unchecks its "&Show Hint" item. The window hides itself.
    void closed();
    void nextClicked();
    void previousClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showCurrent();
    void syncButtons();
    void avoidPicture();  // lines beside the picture wrap at its left edge
    void rebuildSectionButtons();
    void returnFocus();
    void trackScreen();

    HelpNavigator navigator_;
    bool hasTable_ = false;
    std::function<QPixmap(const QString&)> loadPicture_;
    QPointer<QWidget> mainWindow_;
    QPointer<QScreen> screen_;
    class HintText* text_;
    QLabel* picture_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* close_;
    std::vector<QPushButton*> sections_;
    bool dragging_ = false;
    QPoint dragOffset_;
};

}  // namespace corvessa
