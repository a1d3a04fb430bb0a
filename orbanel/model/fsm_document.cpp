#include "orbanel/model/fsm_document.h"

namespace orbanel {

std::string FsmDocument::caption() const {
    if (!open_) return kAppCaption;
    return state_.caption(machine_.moore ? kMooreHeader : kMealyHeader, " - ");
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
    state_.startUntitled();
}

std::string FsmDocument::openFile(const std::string& path) {
    replaceMachine(Machine{});
    string_.clearAll();
    open_ = false;
    state_.clear();
    if (path.empty()) return {};
    auto r = readFsmFile(path);
    if (!r.ok()) return r.message;
    state_.setPath(path);
    replaceMachine(std::move(r.document));
    open_ = true;
    return {};
}

FsmDocument::SaveResult FsmDocument::save() {
    SaveResult r;
    if (machine_.empty()) return r;
    if (state_.needsName()) {
        r.needsName = true;
        return r;
    }
    r.error = writeFsmFile(state_.name(), machine_);
    if (r.error.empty()) state_.setModified(false);
    return r;
}

std::string FsmDocument::saveAs(const std::string& path) {
    state_.setPath(path);
    return save().error;
}

void FsmDocument::close() {
    replaceMachine(Machine{});
    string_.clearAll();
    state_.clear();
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

std::optional<Message> FsmDocument::stepRun() {
    return run_.step(machine_);
}

void FsmDocument::stopRun() {
    run_.stop();
}

bool FsmDocument::noteEdited() {
    const bool wasShown = run_.shown();
    run_.stop();
    check_ = {};
    state_.setModified();
    ++revision_;
    return wasShown;
}

}  // namespace orbanel
