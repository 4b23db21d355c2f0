#pragma once

// Each experiment's title, written once: the menu "实验列表", the header of
// its dialog and its lab report all show it.

inline constexpr char kKirchhoffTitle[] = "实验一 KL定律的验证";
inline constexpr char kTheveninTitle[] = "实验二 戴维南定理的验证";
inline constexpr char kFirstOrderTitle[] = "实验三 一阶电路的响应";
inline constexpr char kSecondOrderTitle[] = "实验四 二阶电路的响应";
inline constexpr char kResonanceTitle[] = "实验五 串联谐振电路";
inline constexpr char kImpulseTitle[] = "实验六 冲激响应";
