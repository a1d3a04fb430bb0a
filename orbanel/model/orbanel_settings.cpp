#include "orbanel/model/orbanel_settings.h"

namespace orbanel {

OrbanelSettings OrbanelSettings::read(const corvessa::IniFile& ini) {
    OrbanelSettings s;
    s.showHelp = ini.readBool("Options", "ShowHelp", true);
    return s;
}

void OrbanelSettings::write(corvessa::IniFile& ini) const {
    ini.writeBool("Options", "ShowHelp", showHelp);
}

int scaleTag(int fontSize) {
    for (int i = 0; i < 5; ++i)
        if (kScaleSizes[i] == fontSize) return i + 1;
    return 0;
}

int scaleUp(int fontSize) {
    for (int size : kScaleSizes)
        if (size > fontSize) return size;
    return kScaleSizes[4];
}

int scaleDown(int fontSize) {
    for (int i = 4; i >= 0; --i)
        if (kScaleSizes[i] < fontSize) return kScaleSizes[i];
    return kScaleSizes[0];
}

const std::vector<HintTopic>& hintTopics() {
    static const std::vector<HintTopic> topics = {
        {"HELPBMP",
         "\rUse the NEXT and PREVIOUS buttons to navigate to new help topics. \rThe CLOSE button will hide "
         "this window.\rUse the mouse to relocate the Window."},
        {"INFOBMP",
         "An example Finite State \rMachine is on the right.\rThe circles are known as  \rSTATES which are "
         "joined \rby arrows called LINKS."},
        {"",
         "Start a new Finite State Machine (FSM) by selecting FILE - NEW menu item.\r\rOr open a saved FSM "
         "by "
         "selecting the FILE - OPEN menu item."},
        {"STATEBMP",
         "Select the STATE Enter Button, to \rstart placing States on the State \rDiagram Window.\rThen "
         "mouse/click to place the State at\rthe desired position."},
        {"MOVEBMP",
         "The States can be repositioned by \rselecting the MOVE Button.\rMouse click on a state, and while "
         "\rholding the mouse button, drag the \rState to the new location."},
        {"SOUTBMP",
         "The Output text of the States (if \rpresent) can also be repositioned \rby the MOVE Button. "
         "\rClick "
         "on a text Output and, while holding the button down, drag to a new location."},
        {"SELBMP",
         "The FSM must have a Start & Stop \rstate.  To modify the Start/Stop \rStates, and other parameters "
         "of the State, activate the SELECT button and then double click the state."},
        {"DELBMP",
         "To delete unwanted placed states, \rfirst activate the SELECT button,\rthen select (click) the "
         "un-desired state. \rPress the now active DELETE button, to delete the unwanted state."},
        {"UNDOBMP",
         "After most State and Link  \roperations, such as DELETE, \rthe operation can be undone.\rWhen "
         "active, the UNDO button, will undo the last change made to the FSM."},
        {"LINKBMP",
         "Links are now needed to join states \rinto the desired sequence. \rTo place a link, select the "
         "LINK button, then mouse click on a state, and while holding the button, drag to the next State."},
        {"MOVEBMP",
         "The LINK arrow starting & ending \rlocations can be repositioned by\rselecting the MOVE Button. "
         "\rThe LINK text can also be moved."},
        {"SELBMP",
         "The LINK parameters can be \rmodified by the SELECT button.\rTo modify, activate the SELECT "
         "\rbutton, and then double click the LINK."},
        {"DELBMP",
         "Unwanted LINKS can be deleted.\rTo delete, first activate the \rSELECT button, then select (click) "
         "\rthe un-desired LINK, and press the \rnow active DELETE button."},
        {"INFOBMP",
         "A full Finite State Machine \rshould now have been input.\rAn FSM string (an input) is \rnow "
         "required to be \"run\" \ron the FSM."},
        {"INPUTBMP",
         "Pressing the INPUT button on \rthe State Table Window will \ropen the FSM string input "
         "window.\rEnter the String characters, and use the arrow keys to move the flashing cursor."},
        {"RUNBMP",
         "Pressing the RUN button on \rthe State Table Window will \ropen the Run Output window.\rPress "
         "space "
         "bar to step through each of the String inputs. "},
        {"CPYPRT",
         "During  the program operation, \rthe display can be printed or \rcopied to the clipboard (and "
         "\rpasted into other programs, \rsuch as word processors)."},
    };
    return topics;
}

std::string noHintTopicMessage(int topic) {
    return "No Help Topic for number - " + std::to_string(topic);
}

}  // namespace orbanel
