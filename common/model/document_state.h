#pragma once
// What a document window knows about its document besides the content: its name (a path once it
// has been opened or saved, "Noname..." before), whether it is untitled, whether it was modified,
// the caption built from them, and whether "Save" must ask for a name first.

#include <optional>
#include <string>
#include <string_view>

namespace corvessa {

class DocumentState {
public:
    // "Noname" + counter + extension, e.g. "Noname3.TRT"; without a counter "Noname.FSM".
    static std::string untitledName(std::string_view extension, std::optional<int> counter = std::nullopt);
    // True when the name's first six characters are "NONAME" in any case: a document with such a name
    // is saved through "Save As" even when it was read from a file of that name.
    static bool looksUntitled(std::string_view name);

    // A new document under a name that is not yet a file (empty for programs that show none).
    void startUntitled(std::string name = {});
    // The document was read from path or saved under it.
    void setPath(std::string path);
    // The document is closed: no name, not modified.
    void clear();

    // The path, or the untitled name.
    const std::string& name() const { return name_; }
    bool untitled() const { return untitled_; }
    bool modified() const { return modified_; }
    void setModified(bool modified = true) { modified_ = modified; }

    // "&Save" asks for a name first.
    bool needsName() const { return untitled_ || name_.empty(); }

    // title, then separator and the name when there is one: "Truth Table: Noname1.TRT",
    // "Finite State Machines: Moore Machine - /home/u/lift.FSM".
    std::string caption(std::string_view title, std::string_view separator) const;

private:
    std::string name_;
    bool untitled_ = true;
    bool modified_ = false;
};

}  // namespace corvessa
