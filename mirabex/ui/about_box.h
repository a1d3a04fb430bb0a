#pragma once
// The tutor's about box: its title, a picture and OK.

#include <QDialog>

namespace mirabex {

inline constexpr const char* kProgramTitle = "Karnaugh Map and Quine-McCluskey Tutor";

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

// The about box's picture: a small Karnaugh map with two loops.
QPixmap aboutPicture();

}  // namespace mirabex
