#include "orbanel/model/ui_rules.h"

#include "orbanel/model/fsm_document.h"

namespace orbanel {

CommandEnabling commandEnabling(const FsmDocument& doc, bool childWindows, bool bothWindows) {
    CommandEnabling e;
    const bool states = doc.hasStates();
    e.save = states;
    e.printItems = states;
    e.closeFsm = childWindows;
    e.copyItems = states && bothWindows;
    e.solveItems = states;
    e.stop = doc.run().shown();
    e.documentButtons = doc.isOpen();
    return e;
}

const char* saveQuestion(const FsmDocument& doc, bool leaving) {
    if (!doc.modified()) return nullptr;
    if (!leaving) return kSavePrompt;
    return doc.hasStates() ? kSaveBeforeClosingPrompt : nullptr;
}

void freeMachineKeepingString(FsmDocument& doc) {
    const FsmString keep = doc.fsmString();
    doc.close();
    doc.fsmString() = keep;
}

DefaultTiling defaultTiling(int clientWidth, int clientHeight) {
    return {{0, 0, 290, clientHeight - 33}, {290, 0, clientWidth - 295, clientHeight - 33}};
}

std::vector<WindowRect> tiling(int count, int clientWidth, int clientHeight, bool horizontally) {
    std::vector<WindowRect> out;
    for (int i = 0; i < count; ++i) {
        if (horizontally) {
            const int top = i * clientHeight / count;
            out.push_back({0, top, clientWidth, (i + 1) * clientHeight / count - top});
        } else {
            const int left = i * clientWidth / count;
            out.push_back({left, 0, (i + 1) * clientWidth / count - left, clientHeight});
        }
    }
    return out;
}

corvessa::Point runDialogOrigin(const corvessa::Rect& mainFrame, int dialogWidth) {
    return {mainFrame.right - dialogWidth, mainFrame.top + 22};
}

void drawRunDialogFrame(corvessa::Canvas& canvas, int width, int height) {
    const corvessa::Color face{192, 192, 192};
    canvas.fillRect({0, 0, width, height}, face);
    canvas.setPen({{128, 128, 128}, 1});
    canvas.setBrush({face, false});
    canvas.rectangle({3, 3, width - 3, 34});
    canvas.rectangle({3, 38, width - 3, 67});
    canvas.setFont({"Courier New", 10, true, false, false, corvessa::colors::Purple});
    canvas.text({8, 11}, "INPUT:");
    canvas.text({8, 45}, "OUTPUT:");
}

bool insertsPickedChar(int code) {
    return code > 32;
}

std::string dialogNameFilters(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = filter.find('|', from);
        parts.push_back(filter.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    std::string out;
    // Names and patterns alternate; a name without its pattern is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (!out.empty()) out += ";;";
        out += parts[i];
    }
    return out;
}

std::string withDefaultExtension(const std::string& path, const std::string& ext, bool exists) {
    if (path.empty() || exists) return path;
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot + 1 < name.size()) return path;
    if (dot != std::string::npos) return path + ext;  // "name." takes the extension after its dot
    return path + "." + ext;
}

}  // namespace orbanel
