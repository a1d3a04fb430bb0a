#pragma once
// A window's menu commands, found by an id of the program's own rather than by their captions, so
// that the enabling rules and the tests name a command, not a piece of text.

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <functional>
#include <map>

namespace corvessa {

template <class Id>
class MenuCommands {
public:
    // Adds a menu item that calls slot (with receiver as its context) and files it under id.
    QAction* add(Id id, QMenu* menu, const QString& caption, QObject* receiver, std::function<void()> slot,
                 const QKeySequence& key = {}) {
        QAction* a = menu->addAction(caption);
        if (!key.isEmpty()) a->setShortcut(key);
        QObject::connect(a, &QAction::triggered, receiver, [slot = std::move(slot)] { slot(); });
        actions_[id] = a;
        return a;
    }
    // Files an item made elsewhere (a submenu's own item, an item a base class added) under id.
    QAction* file(Id id, QAction* action) {
        actions_[id] = action;
        return action;
    }
    // The item of an id (nullptr when the window has none).
    QAction* operator[](Id id) const {
        const auto it = actions_.find(id);
        return it == actions_.end() ? nullptr : it->second;
    }
    void setEnabled(Id id, bool on) const {
        if (QAction* a = (*this)[id]) a->setEnabled(on);
    }

private:
    std::map<Id, QAction*> actions_;
};

}  // namespace corvessa
