#include "common/ui/placeholder_window.h"

#include "common/model/ini_file.h"
#include "common/ui/startup.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace corvessa {

PlaceholderWindow::PlaceholderWindow(const QString& caption, std::vector<SettingKey> keys)
    : keys_(std::move(keys)) {
    setWindowTitle(caption);
    resize(640, 420);
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("E&xit", this, &QWidget::close);
    IniFile ini(settingsFilePath().toStdString());
    ini.load();
    for (const auto& k : keys_) values_.push_back(ini.readString(k.section, k.key, k.defaultValue));
}

void PlaceholderWindow::closeEvent(QCloseEvent* event) {
    IniFile ini(settingsFilePath().toStdString());
    for (std::size_t i = 0; i < keys_.size(); ++i)
        ini.writeString(keys_[i].section, keys_[i].key, values_[i]);
    ini.save();
    event->accept();
}

}  // namespace corvessa
