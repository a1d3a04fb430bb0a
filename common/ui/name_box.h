#pragma once
// NameBox: the one-letter variable-name box of the variable dialogs. A typed key replaces its
// letter (upper case, A..Z only); whatever else reaches it settles by its dialog's policy.

#include "common/model/name_rules.h"

#include <QLineEdit>

namespace corvessa {

class NameBox : public QLineEdit {
    Q_OBJECT
public:
    NameBox(EmptyNamePolicy policy, QWidget* parent = nullptr);

    // The box's letter (0 for an empty box, which only an empty preset gives).
    char name() const { return name_; }
    void setName(char name);
    // Red while another box holds the same letter, navy otherwise.
    void setDuplicate(bool duplicate);
    bool duplicate() const { return duplicate_; }
    void setSelectOnFocus(bool on) { selectOnFocus_ = on; }

signals:
    void nameChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void settle(const QString& text);

    EmptyNamePolicy policy_;
    char name_ = 0;
    bool duplicate_ = false;
    bool selectOnFocus_ = false;
};

}  // namespace corvessa
