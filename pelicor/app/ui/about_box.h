#pragma once
// The Evaluator's about box (caption "About"): its title lines, a picture and "Close".

#include <QDialog>

namespace pelicor {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace pelicor
