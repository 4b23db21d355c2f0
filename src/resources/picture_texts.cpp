/*
 * Gives each circuit picture a short name and a spoken description, written from the picture
 * itself, and hands the table to the resource set through kPictureTexts. Each entry is keyed by
 * the picture's resource number, the same number the dialog templates give their bitmaps as text,
 * such as "131" and "132" in the Kirchhoff dialog and "147" in the impulse dialog. Every string is
 * marked with QT_TRANSLATE_NOOP in the context "Resources", so the translation tools collect it
 * while the array keeps the literal. kPictureWords is read nowhere here; marking its words puts
 * them in the translation catalogue beside the descriptions.
 */
#include "resources/resources.h"

// What a student who cannot see the circuit pictures hears of them: the
// elements and how they are joined, the values as the picture prints them
// (not the fields' values), the switch and what it does at t = 0, and the
// reference arrows and polarities.

namespace {

// The damping claims in the descriptions are worked from the printed values and must change with
// them: for 143, 2√(L/C) = 2√(1 H / 1 μF) = 2 × 1000 Ω = 2 kΩ, below R = 4 kΩ; for 144, 2√(C/L) =
// 2√(4 μF / 1 H) = 2 × 2 mS = 4 mS, equal to G; for 145, 400 Ω is below the same 2 kΩ. Where a
// picture prints no value, as for R in 146, the text says so rather than giving a field's value.
constexpr PictureText kTexts[] = {
    { 131, QT_TRANSLATE_NOOP("Resources", "电路图：电路(a)"),
        QT_TRANSLATE_NOOP("Resources", "电压源 U1、U2、U3 的正极分别接节点1、2、3，负极都接在接地的节点0；电阻 R1 接在节点1与节点2之间，"
        "R2 接在节点2与节点3之间，R3 接在节点3与节点1之间。电流参考方向：I1 在 R1 中由节点2流向节点1，"
        "I2 在 R2 中由节点3流向节点2，I3 在 R3 中由节点3流向节点1，I4、I5、I6 分别由 U1、U2、U3 流入节点1、2、3。") },
    { 132, QT_TRANSLATE_NOOP("Resources", "电路图：电路(b)"),
        QT_TRANSLATE_NOOP("Resources", "四个节点0至3，节点0接地。R1 接在节点0与节点1之间，R2 接在节点0与节点2之间，R3 接在节点1与节点2之间，"
        "R4 接在节点1与节点3之间，R5 接在节点2与节点3之间；电压源 U1 与 R6 串联在节点0与节点3之间，U1 正极朝向 R6。"
        "电流参考方向：I1 由节点1流向节点0，I2 由节点2流向节点0，I3 由节点1流向节点2，I4 由节点3流向节点1，"
        "I5 由节点3流向节点2，I6 经 R6 流入节点3。") },
    { 134, QT_TRANSLATE_NOOP("Resources", "电路图：RLC串联谐振电路"),
        QT_TRANSLATE_NOOP("Resources", "正弦信号源 Us、电感 L、电容 C 与电阻 R 串联成一个回路。回路电流的参考方向为顺时针，由信号源正极经 L、C、R 流回；"
        "各元件电压 U_L、U_C、U_R 的正负号标在元件两侧。") },
    { 137, QT_TRANSLATE_NOOP("Resources", "电路图：有源二端网络与戴维南等效电路"),
        QT_TRANSLATE_NOOP("Resources", "图(a)：虚线框内的有源二端网络由电压源 U1 与电阻 R1 至 R5 组成，经毫安表接可变电阻 RL，电流 I 由毫安表的正端流入，"
        "RL 两端电压为 U。图(b)：戴维南等效电路，电压源 Uoc（上正下负）与电阻 R0 串联，接同样的可变电阻 RL。") },
    { 139, QT_TRANSLATE_NOOP("Resources", "电路图：一阶电路零输入响应"),
        QT_TRANSLATE_NOOP("Resources", "顶边为电感 L 0.1H 与电容 C，左边电阻 R1 100Ω，右边电阻 R3 100Ω；两元件之间的节点向下接中间节点，"
        "中间节点一路经电阻 R2 150Ω 与电压源 u_S 60V（上正下负）接底边，另一路经开关 S 接底边。t = 0 时开关 S 闭合，"
        "电容经 R3、电感经 R1 放电。参考方向：i_L 向左，i_C 向右，i 向下，u_C 左正右负。") },
    { 140, QT_TRANSLATE_NOOP("Resources", "电路图：一阶电路零状态响应"),
        QT_TRANSLATE_NOOP("Resources", "电压源 u_S 20V（上正下负）经开关 S 与电阻 R1 10kΩ 接到一个节点，节点经 R2 10kΩ 接底边，经 R3 5kΩ 接电容 10μF。"
        "t = 0 时开关 S 闭合，电源给原来不带电的电容充电。参考方向：i_C 流向电容，u_C 上正下负。") },
    { 141, QT_TRANSLATE_NOOP("Resources", "电路图：一阶电路全响应"),
        QT_TRANSLATE_NOOP("Resources", "左边电压源 u_S2 5V 经开关 S1 与电阻 R1 30kΩ 接中间节点，右边电压源 u_S1 5V 经开关 S2 与电阻 R2 接同一节点，"
        "节点与底边之间为电容 C 2000pF。t = 0 时 S1 闭合、S2 断开。参考方向：两电源与 u_C 均上正下负。") },
    { 142, QT_TRANSLATE_NOOP("Resources", "电路图：一阶电路阶跃响应"),
        QT_TRANSLATE_NOOP("Resources", "电压源 U_S（上正下负）接换路开关 S 的触点2，触点1 接底边，开关刀经电阻 R1 接电容 C。t = 0 前开关在触点1，"
        "t = 0 时扳向触点2，U_S 经 R1 给电容充电。参考方向：u_C 上正下负。") },
    { 143, QT_TRANSLATE_NOOP("Resources", "电路图：二阶电路过阻尼"),
        QT_TRANSLATE_NOOP("Resources", "电压源 U_S 10V 经开关 S 的触点1 给电容 C 1μF 充电；t = 0 时开关扳向触点2，电容经电阻 R 4kΩ 与电感 L 1H 放电。"
        "4kΩ 大于 2√(L/C) = 2kΩ，放电为过阻尼。参考方向：u_C 上正下负，回路电流 i 在底边向左。") },
    { 144, QT_TRANSLATE_NOOP("Resources", "电路图：二阶电路临界阻尼"),
        QT_TRANSLATE_NOOP("Resources", "电流源 i_S 10mA、开关 S、电导 G 4mS、电容 C 4μF 与电感 L 1H 五条支路并联。t = 0 前开关闭合，t = 0 时断开，"
        "电流源接入 G、C、L 并联电路。4mS 等于 2√(C/L)，响应为临界阻尼。参考方向：i_S 向上，i_C 与 i_L 向下，u_C 上正下负。") },
    { 145, QT_TRANSLATE_NOOP("Resources", "电路图：二阶电路欠阻尼"),
        QT_TRANSLATE_NOOP("Resources", "电压源 U_S 10V（上正下负）、电阻 R 400Ω、开关 S、电感 L 1H 与电容 C 1μF 串成一个回路，R、S、L 在顶边，C 在右边。"
        "t = 0 前开关断开，t = 0 时闭合。400Ω 小于 2√(L/C) = 2kΩ，响应为欠阻尼振荡。参考方向：u_C 上正下负，回路电流 i 在底边向左。") },
    { 146, QT_TRANSLATE_NOOP("Resources", "电路图：无阻尼等幅振荡"),
        QT_TRANSLATE_NOOP("Resources", "端子 U_0 10V（上正下负）经开关 S1 与电阻 R 接电容 C 2μF；电容再经开关 S2、电感 L 0.5H 与元件 A 构成回路，回路中没有电阻。"
        "t = 0 时 S1 断开、S2 闭合，电容与电感交换能量。参考方向：电流 i 在顶边向右，u_C 上正下负。电阻 R 的数值没有标出。") },
    { 147, QT_TRANSLATE_NOOP("Resources", "电路图：RL冲激响应电路"),
        QT_TRANSLATE_NOOP("Resources", "冲激电压源 δ(t)（上正下负）、电阻 R 与电感 L 串联成一个回路，电感电压 u_L 上正下负。图中没有开关和电流箭头，未标数值。") },
};

// The words drawn inside the pictures, translated as the pictures are drawn.
[[maybe_unused]] constexpr char const* kPictureWords[] = {
    QT_TRANSLATE_NOOP("Resources", "节点0"),
    QT_TRANSLATE_NOOP("Resources", "节点1"),
    QT_TRANSLATE_NOOP("Resources", "节点2"),
    QT_TRANSLATE_NOOP("Resources", "节点3"),
    QT_TRANSLATE_NOOP("Resources", "戴维南"),
    QT_TRANSLATE_NOOP("Resources", "等效电路"),
};

}

// Exposes the array outside the unnamed namespace as a span, declared extern in resources.h and
// put into the table by DrelResources; its initialiser is a constant expression, so the span is
// set before any dynamic initialisation reads it.
std::span<PictureText const> const kPictureTexts = kTexts;
