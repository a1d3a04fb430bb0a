#pragma once
// The main window of a program whose own window is still to come: its caption, a File menu with
// "E&xit", and the program's settings keys read at creation and written back when it closes.

#include <QMainWindow>

#include <string>
#include <vector>

namespace corvessa {

struct SettingKey {
    std::string section;
    std::string key;
    std::string defaultValue;
};

class PlaceholderWindow : public QMainWindow {
public:
    PlaceholderWindow(const QString& caption, std::vector<SettingKey> keys);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<SettingKey> keys_;
    std::vector<std::string> values_;
};

}  // namespace corvessa
