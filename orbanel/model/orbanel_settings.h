#pragma once
// The designer's settings keys, scale steps, window captions and hint topics: plain data the
// windows read and write.

#include "common/model/ini_file.h"

#include <string>
#include <vector>

namespace orbanel {

// Section "Options", key "ShowHelp" of Quillon.ini.
struct OrbanelSettings {
    bool showHelp = true;
    static OrbanelSettings read(const corvessa::IniFile& ini);
    void write(corvessa::IniFile& ini) const;
};

// The font sizes of "&Tiny" .. "&Large" (Tags 1..5).
inline constexpr int kScaleSizes[5] = {8, 10, 12, 14, 16};
int scaleUp(int fontSize);    // 8 -> 10 ... staying at 16
int scaleDown(int fontSize);  // 16 -> 14 ... staying at 8
int scaleTag(int fontSize);   // 1..5, 0 when not a scale size

// One hint topic: picture resource name ("" for none) and text ("\r" breaks lines).
struct HintTopic {
    std::string picture;
    std::string text;
};
const std::vector<HintTopic>& hintTopics();
// "No Help Topic for number - " and the number.
std::string noHintTopicMessage(int topic);

}  // namespace orbanel
