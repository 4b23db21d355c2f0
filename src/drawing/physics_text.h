#pragma once

// The physics speaks in Simplified Chinese source texts marked with
// QT_TRANSLATE_NOOP("Physics", ...): a quantity's name ("电容电压"), a
// refusal's sentence. These show them in the interface's language.

#include <QString>

#include <string>
#include <string_view>

inline constexpr char kPhysicsContext[] = "Physics";

// A name or sentence of the physics, translated.
QString PhysicsText(std::string_view text);

// A refusal in the interface's language. The physics builds some refusals
// from names ("电感L和电容C必须大于零。"): those are translated name by name
// and joined as the language joins them.
QString RefusalText(std::string const& why);
