#pragma once
// The "&Pan Circuit Controls ..." panel: a small floating window with up, down, left, right and
// close buttons, dragged about by its body.

#include <QWidget>

class QToolButton;

namespace vantrel {

class TPanPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanPanel(QWidget* parent = nullptr);
    QToolButton* arrow(Qt::ArrowType direction) const;

signals:
    // One cell that way: dx, dy of -1, 0 or 1.
    void pan(int dx, int dy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* arrows_[4];
    QPoint grab_;
};

}  // namespace vantrel
