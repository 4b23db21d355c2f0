#pragma once

#include "core/text_marks.h"

// Each experiment's title, written once: the menu "实验列表", the header of
// its dialog and its lab report all show it.

inline constexpr char kKirchhoffTitle[] = QT_TRANSLATE_NOOP("Resources", "实验一 KL定律的验证");
inline constexpr char kTheveninTitle[] = QT_TRANSLATE_NOOP("Resources", "实验二 戴维南定理的验证");
inline constexpr char kFirstOrderTitle[] = QT_TRANSLATE_NOOP("Resources", "实验三 一阶电路的响应");
inline constexpr char kSecondOrderTitle[] = QT_TRANSLATE_NOOP("Resources", "实验四 二阶电路的响应");
inline constexpr char kResonanceTitle[] = QT_TRANSLATE_NOOP("Resources", "实验五 串联谐振电路");
inline constexpr char kImpulseTitle[] = QT_TRANSLATE_NOOP("Resources", "实验六 冲激响应");
