#pragma once
// One level of undo: before a change the editor takes the document's lines (the same values its
// file holds); "Undo" rebuilds the document from them and is then disabled until the next change.

#include <string>
#include <utility>
#include <vector>

namespace corvessa {

class UndoSnapshot {
public:
    // Keeps the lines taken before a change; enabled says whether "Undo" may use them (some changes
    // take a snapshot without offering it, e.g. the first item placed on an empty document).
    void take(std::vector<std::string> lines, bool enabled = true) {
        lines_ = std::move(lines);
        enabled_ = enabled;
    }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // Forgets the snapshot (the document was replaced, or a change made it unfit).
    void clear() {
        lines_.clear();
        enabled_ = false;
    }

    bool canUndo() const { return enabled_ && !lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }

    // The lines to rebuild from; undo is disabled afterwards.
    std::vector<std::string> takeBack() {
        enabled_ = false;
        return std::exchange(lines_, {});
    }

private:
    std::vector<std::string> lines_;
    bool enabled_ = false;
};

}  // namespace corvessa
