#include "common/model/help_navigator.h"

#include <algorithm>
#include <utility>

namespace corvessa {

std::string missingHintTopicText(int topic) {
    return "No Help Topic for number - " + std::to_string(topic);
}

HelpNavigator::HelpNavigator(HintTopicTable table) : table_(std::move(table)) {}

HintView HelpNavigator::view() const {
    HintView v;
    if (table_.selectionPage && topic_ == *table_.selectionPage) {
        v.selectionPage = true;
        return v;
    }
    const auto it = table_.topics.find(topic_);
    if (it == table_.topics.end()) {
        v.text = missingHintTopicText(topic_);
        return v;
    }
    v.picture = it->second.picture;
    if (it->second.picturePlace) v.picturePlace = *it->second.picturePlace;
    v.text = it->second.text;
    // Topic texts keep CR line breaks as they were written; the window wants LF.
    std::string out;
    for (std::size_t k = 0; k < v.text.size(); ++k) {
        if (v.text[k] == '\r') {
            out += '\n';
            if (k + 1 < v.text.size() && v.text[k + 1] == '\n') ++k;
        } else {
            out += v.text[k];
        }
    }
    v.text = std::move(out);
    return v;
}

void HelpNavigator::setTopic(int topicPlusOne) {
    topic_ = topicPlusOne;
    nextEnabled_ = true;
    previousEnabled_ = true;
    previous();
}

void HelpNavigator::next() {
    if (!nextEnabled_) return;
    previousEnabled_ = true;
    if (table_.selectionPage && table_.sectionEnds.contains(topic_)) {
        topic_ = *table_.selectionPage;
        nextEnabled_ = false;
        previousEnabled_ = false;
        return;
    }
    if (topic_ < table_.lastTopic) ++topic_;
    if (topic_ >= table_.lastTopic) nextEnabled_ = false;
}

void HelpNavigator::previous() {
    if (!previousEnabled_) return;
    nextEnabled_ = true;
    topic_ = std::max(topic_ - 1, -1);
    if (topic_ <= 0) previousEnabled_ = false;
}

void HelpNavigator::section(int tag) {
    nextEnabled_ = true;
    previousEnabled_ = true;
    topic_ = tag;
}

Point hintWindowOrigin(const Rect& screen, int width, int height, bool flush) {
    if (flush || screen.width() < 700) return {screen.right - width, screen.bottom - height};
    return {screen.right - width - 20, screen.bottom - height - 25};
}

}  // namespace corvessa
