/*
 * The About box: an icon, the version line and a default OK button, in a 235 x 55 unit frame.
 */
#include "resources/resources.h"

#include "platform/command.h"
#include "shell/command_ids.h"

namespace {

using enum ControlKind;
using namespace ControlStyle;

constexpr ControlTemplate kControls[] = {
    { kNoId, Icon, "128", 11, 17, 20, 20 },
    { kNoId, Static, "drel Version 1.0", 40, 10, 119, 8, NoPrefix },
    { IDOK, PushButton, QT_TRANSLATE_NOOP("Resources", "确定"), 178, 7, 50, 16, TabStop | DefaultButton },
};

}

// No minimize box and 9 points, unlike the experiment dialogs.
DialogTemplate const kAboutTemplate { IDD_ABOUTBOX, QT_TRANSLATE_NOOP("Resources", "关于 drel"), 235, 55, false, 9, kControls };
