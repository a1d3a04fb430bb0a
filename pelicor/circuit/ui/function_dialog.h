#pragma once
// What the two function windows share: the silver scroll box with the picture, and the three buttons
// "Close Window  ", "Copy to Clipboard" and "Print Equation" with their hints.

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QScrollArea;

namespace pelicor {

class FunctionDialog : public QDialog {
    Q_OBJECT
public:
    enum class Button { Close, Copy, Print };

    QPushButton* button(Button which) const;
    QScrollArea* scrollBox() const { return scroll_; }
    // The picture as drawn when the window was shown.
    const QImage& picture() const { return picture_; }
    // The part of the picture the scroll box can show (the scroll ranges).
    QSize scrollExtent() const;

protected:
    FunctionDialog(int clientWidth, int clientHeight, QWidget* parent);
    // Shows the picture, scrollable over width × height pixels of it.
    void setPicture(const QImage& picture, int width, int height);

    QImage picture_;

private:
    QScrollArea* scroll_ = nullptr;
    QLabel* view_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace pelicor
