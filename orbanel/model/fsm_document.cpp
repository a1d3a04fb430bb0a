#include "orbanel/model/fsm_document.h"

namespace orbanel {

std::string FsmDocument::caption() const {
    if (!open_) return kAppCaption;
    std::string c = machine_.moore ? kMooreHeader : kMealyHeader;
    if (!fileName_.empty()) c += " - " + fileName_;
    return c;
}

void FsmDocument::replaceMachine(Machine m) {
    run_.stop();
    check_ = {};
    machine_ = std::move(m);
    ++revision_;
}

void FsmDocument::newMachine(bool moore) {
    Machine m;
    m.moore = moore;
    replaceMachine(std::move(m));
    open_ = true;
    modified_ = false;
    fileName_.clear();
}

std::string FsmDocument::openFile(const std::string& path) {
    replaceMachine(Machine{});
    string_.clearAll();
    open_ = false;
    modified_ = false;
    fileName_ = path;
    auto r = readFsmFile(path);
    if (!r.ok) {
        fileName_.clear();
        return r.message;
    }
    replaceMachine(std::move(r.machine));
    open_ = true;
    return {};
}

FsmDocument::SaveResult FsmDocument::save() {
    SaveResult r;
    if (machine_.empty()) return r;
    if (fileName_.empty()) {
        r.needsName = true;
        return r;
    }
    r.error = writeFsmFile(fileName_, machine_);
    if (r.error.empty()) modified_ = false;
    return r;
}

std::string FsmDocument::saveAs(const std::string& path) {
    fileName_ = path;
    return save().error;
}

void FsmDocument::close() {
    replaceMachine(Machine{});
    string_.clearAll();
    fileName_.clear();
    modified_ = false;
    open_ = false;
}

CheckResult FsmDocument::check() {
    if (machine_.empty()) return {};
    CheckResult r = checkMachine(machine_);
    check_.shown = true;
    check_.okay = r.ok;
    check_.clashes = r.clashes;
    return r;
}

FsmRun::StartResult FsmDocument::startRun() {
    if (machine_.empty()) return {};
    check_ = {};
    auto r = run_.start(machine_, string_);
    // A failed check leaves its clashes on the diagram; a passed one gives way to the run, or
    // stays as "Initial Check Okay" when the run is refused for want of an input string.
    if (!r.shown) {
        check_.shown = true;
        check_.okay = r.check.ok;
        check_.clashes = r.check.clashes;
    }
    return r;
}

std::optional<Message> FsmDocument::stepRun() { return run_.step(machine_); }

void FsmDocument::stopRun() { run_.stop(); }

bool FsmDocument::noteEdited() {
    const bool wasShown = run_.shown();
    run_.stop();
    check_ = {};
    modified_ = true;
    ++revision_;
    return wasShown;
}

}  // namespace orbanel
