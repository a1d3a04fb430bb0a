#pragma once
// The hint window's topic table and its paging rules: which topic "Next", "Previous" and the
// section buttons lead to, which buttons are live, and what a topic shows. Each program fills a
// HintTopicTable with its own topics; the window only shows what the navigator says.

#include "common/model/canvas.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvessa {

// One topic: a picture resource name (empty: none) and the text, with CR or LF line breaks.
struct HintTopic {
    std::string picture;
    std::string text;
    std::optional<Rect> picturePlace;  // where the picture goes when not the top-right square
};

// A button of the selection page, leading to the first topic of its section.
struct HintSectionButton {
    std::string caption;
    int tag = 0;
};

struct HintTopicTable {
    std::map<int, HintTopic> topics;
    // Topics after which "Next" leads to the selection page (when the table has one).
    std::set<int> sectionEnds;
    // "Next" steps forward only below this topic and is disabled once it is reached.
    int lastTopic = 0;
    std::optional<int> selectionPage;
    std::vector<HintSectionButton> sectionButtons;
};

// The hint window's client size and the picture's usual square in its top-right corner.
inline constexpr int kHintWidth = 295;
inline constexpr int kHintHeight = 139;
inline constexpr Rect kHintPictureSquare{kHintWidth - 43 - 4, 4, kHintWidth - 4, 4 + 43};

// The text shown for a number the table has no entry for.
std::string missingHintTopicText(int topic);

// What the window shows for the current topic.
struct HintView {
    std::string text;     // line breaks as LF
    std::string picture;  // resource name, empty for none
    Rect picturePlace = kHintPictureSquare;
    bool selectionPage = false;  // the section buttons are shown
};

class HelpNavigator {
public:
    explicit HelpNavigator(HintTopicTable table = {});

    int topic() const { return topic_; }
    bool nextEnabled() const { return nextEnabled_; }
    bool previousEnabled() const { return previousEnabled_; }
    const HintTopicTable& table() const { return table_; }
    HintView view() const;

    // What windows call when they open: a window that wants topic t passes t + 1 (the number is
    // set, both buttons enabled, then "Previous" is performed).
    void setTopic(int topicPlusOne);
    void next();
    void previous();
    void section(int tag);

private:
    HintTopicTable table_;
    int topic_ = 0;
    bool nextEnabled_ = true;
    bool previousEnabled_ = false;
};

// Where the hint window's top-left corner goes on a screen area: 20 pixels from the right and 25
// from the bottom, or flush with the bottom-right corner on narrow screens (below 700 pixels) and
// when `flush` is asked for (after the screen was resized).
Point hintWindowOrigin(const Rect& screen, int width, int height, bool flush);

}  // namespace corvessa
