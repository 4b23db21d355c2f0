<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>左侧</source>
        <translation>left </translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>right </translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>curve plot</translation>
    </message>
    <message>
        <source>曲线标题</source>
        <translation>curve caption</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>电路图 %1</source>
        <translation>Circuit picture %1</translation>
    </message>
    <message>
        <source>电路图</source>
        <translation>Circuit picture</translation>
    </message>
    <message>
        <source>尚未绘制曲线</source>
        <translation>No curve drawn yet</translation>
    </message>
    <message>
        <source>尚未选择电路</source>
        <translation>No circuit chosen yet</translation>
    </message>
    <message>
        <source>结果：</source>
        <translation>Results: </translation>
    </message>
    <message>
        <source>结果未变</source>
        <translation>Results unchanged</translation>
    </message>
    <message>
        <source>结果未变：</source>
        <translation>Results unchanged: </translation>
    </message>
    <message>
        <source>已过时：</source>
        <translation>Out of date: </translation>
    </message>
    <message>
        <source>已清空：</source>
        <translation>Emptied: </translation>
    </message>
    <message>
        <source>新出现：</source>
        <translation>Now shown: </translation>
    </message>
    <message>
        <source>已隐去：</source>
        <translation>Now hidden: </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>ComparisonWindow</name>
    <message>
        <source>各曲线上离鼠标最近的点</source>
        <translation>The point of each curve nearest the mouse</translation>
    </message>
    <message>
        <source>比较的曲线保留到程序退出为止，不会存入文件；要留下它们，请导出数据或保存图像，或导出实验报告。</source>
        <translation>Compared curves are kept until drel closes and are not saved; to keep them, export the data, save the image or export the lab report.</translation>
    </message>
    <message>
        <source>%1：%2 = %3，%4 = %5</source>
        <translation>%1: %2 = %3, %4 = %5</translation>
    </message>
    <message>
        <source>%1：%2 = %3</source>
        <translation>%1: %2 = %3</translation>
    </message>
    <message>
        <source>%1，共 %2 条曲线：%3</source>
        <translation>%1, %2 curves: %3</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>曲线比较 - %1</source>
        <translation>Curve Comparison - %1</translation>
    </message>
    <message>
        <source>复制图像(&amp;I)</source>
        <translation>Copy &amp;Image</translation>
    </message>
    <message>
        <source>保存图像(&amp;G)...</source>
        <translation>Save Ima&amp;ge...</translation>
    </message>
    <message>
        <source>复制数据(&amp;D)</source>
        <translation>Copy &amp;Data</translation>
    </message>
    <message>
        <source>导出数据(&amp;E)...</source>
        <translation>&amp;Export Data...</translation>
    </message>
    <message>
        <source>移除曲线(&amp;R)</source>
        <translation>&amp;Remove Curve</translation>
    </message>
    <message>
        <source>全部清除(&amp;L)</source>
        <translation>C&amp;lear All</translation>
    </message>
    <message>
        <source>归一化(&amp;N)</source>
        <translation>&amp;Normalized</translation>
    </message>
    <message>
        <source>曲线数值：%1</source>
        <translation>Curve values: %1</translation>
    </message>
    <message>
        <source>每条比较曲线一行：图例，起点和终点的值，最大值和最小值，括号里是取得该值的横坐标</source>
        <translation>One row per compared curve: its legend, its values at the start and at the end, its maximum and its minimum, each with the abscissa where the curve has it in brackets</translation>
    </message>
    <message numerus="yes">
        <source>要清除全部 %n 条比较曲线吗？清除后不能恢复。</source>
        <translation>
            <numerusform>Clear the compared curve? This cannot be undone.</numerusform>
            <numerusform>Clear all %n compared curves? This cannot be undone.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CurveComparison</name>
    <message>
        <source>状态轨迹 %1(%2)</source>
        <translation>State trajectory %1(%2)</translation>
    </message>
    <message>
        <source>通用谐振曲线 %1/%2 随 ω/ω0 变化</source>
        <translation>Universal resonance curve %1/%2 against ω/ω0</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>起点 %1</source>
        <translation>Start %1</translation>
    </message>
    <message>
        <source>终点 %1</source>
        <translation>End %1</translation>
    </message>
    <message>
        <source>最大值 %1</source>
        <translation>Maximum %1</translation>
    </message>
    <message>
        <source>最小值 %1</source>
        <translation>Minimum %1</translation>
    </message>
    <message>
        <source>%1（%2 = %3）</source>
        <translation>%1 (%2 = %3)</translation>
    </message>
</context>
<context>
    <name>CurveData</name>
    <message>
        <source>样点 n</source>
        <translation>Sample n</translation>
    </message>
    <message>
        <source>面板横坐标（绘图单位）</source>
        <translation>Panel abscissa (plot units)</translation>
    </message>
    <message>
        <source>面板纵坐标（绘图单位）</source>
        <translation>Plotted y (panel units)</translation>
    </message>
</context>
<context>
    <name>CurvePlot</name>
    <message>
        <source>状态轨迹：%1 %2 随 %3 %4 变化</source>
        <translation>State trajectory: %1 %2 against %3 %4</translation>
    </message>
    <message>
        <source>随时间变化曲线</source>
        <translation>against time</translation>
    </message>
    <message>
        <source>随角频率变化曲线</source>
        <translation>against angular frequency</translation>
    </message>
    <message>
        <source>样本 n</source>
        <translation>Sample n</translation>
    </message>
    <message>
        <source>面板单位</source>
        <translation>Panel units</translation>
    </message>
    <message>
        <source>时间 t</source>
        <translation>Time t</translation>
    </message>
    <message>
        <source>角频率 ω</source>
        <translation>Angular frequency ω</translation>
    </message>
    <message>
        <source>没有可画的数值</source>
        <translation>No values to plot</translation>
    </message>
</context>
<context>
    <name>CurveReadout</name>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（%1 的 %2）</source>
        <translation> (%2 of %1)</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>%1：已绘制，但输入值给不出有限的刻度，没有读数</source>
        <translation>%1: drawn, but the values give no finite scale, so there is no readout</translation>
    </message>
    <message>
        <source>%1：没有可画出的数值</source>
        <translation>%1: no values that can be drawn</translation>
    </message>
    <message>
        <source>(%1，%2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <source>状态轨迹 %1–%2：从 %3 到 %4，历时 %5</source>
        <translation>State trajectory %1–%2: from %3 to %4 over %5</translation>
    </message>
    <message>
        <source>%1 从 %2 升至最大 %3（ω = %4），再降到 %5；谐振角频率 ω0 = %6</source>
        <translation>%1 rises from %2 to a maximum of %3 (ω = %4), then falls to %5; resonant angular frequency ω0 = %6</translation>
    </message>
    <message>
        <source>，半功率带宽 %1</source>
        <translation>, half-power bandwidth %1</translation>
    </message>
    <message>
        <source>%1 保持为 %2</source>
        <translation>%1 stays at %2</translation>
    </message>
    <message>
        <source>%1 从 %2 衰减到 %3</source>
        <translation>%1 decays from %2 to %3</translation>
    </message>
    <message>
        <source>%1 从 %2 上升到 %3</source>
        <translation>%1 rises from %2 to %3</translation>
    </message>
    <message>
        <source>，时间常数 %1</source>
        <translation>, time constant %1</translation>
    </message>
    <message>
        <source>；不振荡</source>
        <translation>; no oscillation</translation>
    </message>
    <message>
        <source>；衰减振荡，ωd = %1</source>
        <translation>; damped oscillation, ωd = %1</translation>
    </message>
    <message>
        <source>；等幅振荡，ωd = %1</source>
        <translation>; oscillation of constant amplitude, ωd = %1</translation>
    </message>
    <message>
        <source>%1 从 %2 变到 %3（t = %4），最大 %5（t = %6），最小 %7（t = %8）</source>
        <translation>%1 goes from %2 to %3 (t = %4); maximum %5 (t = %6), minimum %7 (t = %8)</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>drel 使用的语言：</source>
        <translation>Language drel uses:</translation>
    </message>
    <message>
        <source>选择的语言在下次启动 drel 时生效。</source>
        <translation>The chosen language takes effect the next time drel starts.</translation>
    </message>
    <message>
        <source>中文</source>
        <comment>the language the desktop gives</comment>
        <translation>中文 (Chinese)</translation>
    </message>
    <message>
        <source>英文</source>
        <comment>the language the desktop gives</comment>
        <translation>English</translation>
    </message>
    <message>
        <source>跟随桌面的语言（现为%1）</source>
        <translation>Same as the desktop (now: %1)</translation>
    </message>
    <message>
        <source>中文</source>
        <comment>the option</comment>
        <translation>中文 (Chinese)</translation>
    </message>
</context>
<context>
    <name>LabFile</name>
    <message>
        <source>它太大，不是 drel 实验文件</source>
        <translation>it is too large to be a drel lab file</translation>
    </message>
    <message>
        <source>它不是 drel 实验文件，或已损坏（第 %1 字节处不可读）</source>
        <translation>it is not a drel lab file, or it is damaged (unreadable at byte %1)</translation>
    </message>
    <message>
        <source>它不是 drel 实验文件</source>
        <translation>it is not a drel lab file</translation>
    </message>
    <message>
        <source>它没有可读的格式版本，可能已损坏</source>
        <translation>it has no readable format version and may be damaged</translation>
    </message>
    <message>
        <source>它由较新版本的 drel 保存（格式版本 %1，本程序只能读取版本 %2 及以前的文件）</source>
        <translation>it was saved by a newer version of drel (format version %1; this program reads versions up to %2)</translation>
    </message>
    <message>
        <source>它的内容不完整，可能已损坏</source>
        <translation>its contents are incomplete and may be damaged</translation>
    </message>
</context>
<context>
    <name>LabRecovery</name>
    <message>
        <source>drel 上次没有正常结束。%1 自动保存的实验尚未保存到文件。
要恢复这个实验吗？</source>
        <translation>drel did not end normally last time. The lab saved automatically at %1 was not saved to a file.
Do you want to restore this lab?</translation>
    </message>
</context>
<context>
    <name>LabReport</name>
    <message>
        <source>电路图只示意电路的结构，图上标注的元件数值是示例；计算所用的数值是下面“输入参数”中的数值。</source>
        <translation>The circuit picture shows the structure only; the element values printed on it are examples. The computation uses the values listed under &quot;Inputs&quot; below.</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>显示值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>＿＿＿＿</source>
        <translation>____</translation>
    </message>
    <message>
        <source>姓名：%1&#x3000;&#x3000;学号：%2&#x3000;&#x3000;班级：%3</source>
        <translation>Name: %1    Student number: %2    Class: %3</translation>
    </message>
    <message>
        <source>测量记录</source>
        <translation>Measurement record</translation>
    </message>
    <message>
        <source>（尚无记录）</source>
        <translation>(no rows yet)</translation>
    </message>
    <message>
        <source>记录共 %1 行，这里列出最近的 %2 行；完整的记录可用“导出测量记录”保存为表格。</source>
        <translation>The record has %1 rows; the last %2 are listed here. Save the whole record as a table with &quot;Export Measurement Record&quot;.</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation> </translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source> 实验报告</source>
        <translation> Lab Report</translation>
    </message>
    <message>
        <source>日期：%1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>输入参数</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>曲线比较</source>
        <translation>Curve Comparison</translation>
    </message>
    <message>
        <source>验证</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>说明与结论</source>
        <translation>Notes and conclusions</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>按钮</source>
        <translation>Button</translation>
    </message>
    <message numerus="yes">
        <source>曲线</source>
        <comment>heading over the curves</comment>
        <translation>
            <numerusform>Curve</numerusform>
            <numerusform>Curves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MeasurementRecord</name>
    <message>
        <source>原因不明</source>
        <translation>unknown reason</translation>
    </message>
    <message>
        <source>无法建立文件夹 %1（%2）</source>
        <translation>cannot create the folder %1 (%2)</translation>
    </message>
    <message>
        <source>另一个 drel（进程 %1）一直占用着它</source>
        <translation>another drel (process %1) keeps it in use</translation>
    </message>
    <message>
        <source>另一个 drel 一直占用着它</source>
        <translation>another drel keeps it in use</translation>
    </message>
    <message>
        <source>无法在文件夹 %1 中建立锁文件（%2）</source>
        <translation>cannot create a lock file in the folder %1 (%2)</translation>
    </message>
    <message>
        <source>有 %1 行记录还没能写入文件（%2），清空会丢失它们</source>
        <translation>%1 rows of the record could not be written to the file yet (%2); clearing would lose them</translation>
    </message>
    <message>
        <source>未能改名为 %1（%2）</source>
        <translation>could not rename it to %1 (%2)</translation>
    </message>
    <message>
        <source>今天（%1）尚无记录</source>
        <translation>Today (%1): no rows yet</translation>
    </message>
    <message>
        <source>今天（%1）%2 的 1 行记录</source>
        <translation>Today (%1): 1 row at %2</translation>
    </message>
    <message>
        <source>今天（%1）%2 至 %3 的 %4 行记录</source>
        <translation>Today (%1): %4 rows from %2 to %3</translation>
    </message>
    <message>
        <source>；其他日期的 %1 行未列出，“导出测量记录”可导出全部记录</source>
        <translation>; %1 rows of other days are not listed, &quot;Export Measurement Record&quot; exports them all</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>测量记录</source>
        <translation>measurement record</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>%1 已存在。要替换它吗？</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>NumberReading</name>
    <message>
        <source>没有数值，请输入一个数，例如 4700 或 4.7k。</source>
        <translation>No value; enter a number, such as 4700 or 4.7k.</translation>
    </message>
    <message>
        <source>“%1”不是数值，请输入一个数，例如 4700 或 4.7k。</source>
        <translation>“%1” is not a value; enter a number, such as 4700 or 4.7k.</translation>
    </message>
    <message>
        <source>无法识别“%1”中的逗号，小数点请写“.”。</source>
        <translation>Cannot read the comma in “%1”; write the decimal point as “.”.</translation>
    </message>
    <message>
        <source>无法识别“%1”中的逗号，请写 %2 或 %3。</source>
        <translation>Cannot read the comma in “%1”; write %2 or %3.</translation>
    </message>
    <message>
        <source>无法识别“%1”中数字之间的空白，请把数字连着写：%2。</source>
        <translation>Cannot read the blank between the digits of “%1”; write the digits together: %2.</translation>
    </message>
    <message>
        <source>“%1”的单位 %2 不是此栏的单位 %3，请写以 %3 为单位的数值。</source>
        <translation>The unit %2 of “%1” is not this field’s unit %3; write a value in %3.</translation>
    </message>
    <message>
        <source>无法识别“%1”中的“%2”，请只写一个十进制数，可带前缀和单位，例如 4.7k、1e-6 或 10 μF。</source>
        <translation>Cannot read “%2” in “%1”; write one decimal number, with a prefix and unit if you like, such as 4.7k, 1e-6 or 10 μF.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>此栏为 %1，不是有限的数，无法由它计算。请输入一个有限的数值，或先按算出它的按钮。</source>
        <translation>This field shows %1, which is not a finite number, so nothing can be computed from it. Enter a finite value, or first press the button that computes it.</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>无定义</source>
        <translation>undefined</translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>它不是普通文件（而是管道、设备或套接字）</source>
        <translation>it is not a regular file (it is a pipe, a device or a socket)</translation>
    </message>
</context>
<context>
    <name>Physics</name>
    <message>
        <source>输入的数值必须是有限的数，请检查各个参数。</source>
        <translation>The values must be finite numbers; please check the inputs.</translation>
    </message>
    <message>
        <source>和</source>
        <translation> and </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>必须大于零。</source>
        <translation> must be greater than zero.</translation>
    </message>
    <message>
        <source>不能为负。</source>
        <translation> cannot be negative.</translation>
    </message>
    <message>
        <source>这组数值的响应超出了可以计算和绘制的范围，请检查各个参数。</source>
        <translation>These values give a response beyond what can be computed and drawn; please check the inputs.</translation>
    </message>
    <message>
        <source>电阻R1</source>
        <translation>resistance R1</translation>
    </message>
    <message>
        <source>电阻R2</source>
        <translation>resistance R2</translation>
    </message>
    <message>
        <source>电阻R3</source>
        <translation>resistance R3</translation>
    </message>
    <message>
        <source>电阻R1和R2不能同时为零。</source>
        <translation>Resistances R1 and R2 cannot both be zero.</translation>
    </message>
    <message>
        <source>电容C</source>
        <translation>capacitance C</translation>
    </message>
    <message>
        <source>电感L</source>
        <translation>inductance L</translation>
    </message>
    <message>
        <source>电阻R3为零时，R1和R2都必须大于零。</source>
        <translation>When R3 is zero, R1 and R2 must both be greater than zero.</translation>
    </message>
    <message>
        <source>电容电流</source>
        <translation>Capacitor current</translation>
    </message>
    <message>
        <source>电感电流</source>
        <translation>Inductor current</translation>
    </message>
    <message>
        <source>电容电压</source>
        <translation>Capacitor voltage</translation>
    </message>
    <message>
        <source>电阻R</source>
        <translation>resistance R</translation>
    </message>
    <message>
        <source>回路电流</source>
        <translation>Loop current</translation>
    </message>
    <message>
        <source>电感电压</source>
        <translation>Inductor voltage</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>电导G</source>
        <translation>conductance G</translation>
    </message>
    <message>
        <source>电阻R1为零时，电压源U1和U2直接并联成回路：理想电压源不能并联，这样的电路不存在。</source>
        <translation>With R1 at zero, the sources U1 and U2 are joined in parallel in a loop: ideal voltage sources cannot be in parallel, so no such circuit exists.</translation>
    </message>
    <message>
        <source>电阻R2为零时，电压源U2和U3直接并联成回路：理想电压源不能并联，这样的电路不存在。</source>
        <translation>With R2 at zero, the sources U2 and U3 are joined in parallel in a loop: ideal voltage sources cannot be in parallel, so no such circuit exists.</translation>
    </message>
    <message>
        <source>电阻R3为零时，电压源U1和U3直接并联成回路：理想电压源不能并联，这样的电路不存在。</source>
        <translation>With R3 at zero, the sources U1 and U3 are joined in parallel in a loop: ideal voltage sources cannot be in parallel, so no such circuit exists.</translation>
    </message>
    <message>
        <source>电阻R4</source>
        <translation>resistance R4</translation>
    </message>
    <message>
        <source>电阻R5</source>
        <translation>resistance R5</translation>
    </message>
    <message>
        <source>电阻R6</source>
        <translation>resistance R6</translation>
    </message>
    <message>
        <source>电压源U1经零电阻短接成回路：理想电压源不能短接，这样的电路不存在，请检查各个电阻。</source>
        <translation>Zero resistances short the source U1 in a loop: an ideal voltage source cannot be shorted, so no such circuit exists; please check the resistances.</translation>
    </message>
    <message>
        <source>电阻R为零时是理想的LC回路：它在ω0处谐振，品质因数和电流最大值都是无穷大，以电流最大值为刻度的谐振曲线无法画出。请给R一个正值。</source>
        <translation>With R at zero the loop is an ideal LC circuit: it resonates at ω0, where its quality factor and maximum current are infinite, so the resonance curve, scaled to the maximum current, cannot be drawn. Please give R a positive value.</translation>
    </message>
</context>
<context>
    <name>PressNames</name>
    <message>
        <source>（未计算：%1）</source>
        <translation> (not computed: %1)</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>（“%1”不是数字，未计算）</source>
        <translation> (&quot;%1&quot; is not a number; nothing computed)</translation>
    </message>
    <message>
        <source>（“%1”不是数字，按此前的值计算）</source>
        <translation> (&quot;%1&quot; is not a number; computed with the previous value)</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>无法清空测量记录 %1：%2。记录保持原样。</source>
        <translation>Cannot clear the measurement record %1: %2. The record is unchanged.</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>PNG 图像 (*.png);;SVG 图像 (*.svg)</source>
        <translation>PNG image (*.png);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>无法读取测量记录 %1：%2</source>
        <translation>Cannot read the measurement record %1: %2</translation>
    </message>
    <message>
        <source>测量记录 %1 中有 %2 行不完整（写入时程序被结束、断电或磁盘已满），这些行已略去；其余记录完好。</source>
        <translation>%2 rows of the measurement record %1 are incomplete (drel was ended, the power failed or the disk was full while they were written); they are left out, the other rows are intact.</translation>
    </message>
    <message>
        <source>无法写入测量记录 %1：%2
本次运行的记录先保留在内存中，能写入时再写入文件。</source>
        <translation>Cannot write the measurement record %1: %2
This run&apos;s rows are kept in memory and written to the file once it can be written.</translation>
    </message>
    <message>
        <source>实验的字段已改变，测量记录从头开始；原记录已改名保存为 %1。</source>
        <translation>The experiment&apos;s fields have changed, so the measurement record starts afresh; the old record was renamed to %1.</translation>
    </message>
    <message>
        <source>复制图像(&amp;I)</source>
        <translation>Copy &amp;Image</translation>
    </message>
    <message>
        <source>保存图像(&amp;G)...</source>
        <translation>Save Ima&amp;ge...</translation>
    </message>
    <message>
        <source>复制数据(&amp;D)</source>
        <translation>Copy &amp;Data</translation>
    </message>
    <message>
        <source>导出数据(&amp;E)...</source>
        <translation>&amp;Export Data...</translation>
    </message>
    <message>
        <source>加入比较(&amp;A)</source>
        <translation>&amp;Add to Curve Comparison</translation>
    </message>
    <message>
        <source>显示曲线比较(&amp;M)</source>
        <translation>Show Curve Co&amp;mparison</translation>
    </message>
    <message>
        <source>导出实验报告(&amp;R)...</source>
        <translation>Export Lab &amp;Report...</translation>
    </message>
    <message>
        <source>打印实验报告(&amp;P)...</source>
        <translation>&amp;Print Lab Report...</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)...</source>
        <translation>Print Pre&amp;view...</translation>
    </message>
    <message>
        <source>复制测量记录(&amp;C)</source>
        <translation>&amp;Copy Measurement Record</translation>
    </message>
    <message>
        <source>导出测量记录(&amp;X)...</source>
        <translation>E&amp;xport Measurement Record...</translation>
    </message>
    <message>
        <source>清空测量记录(&amp;L)</source>
        <translation>C&amp;lear Measurement Record</translation>
    </message>
    <message>
        <source>要清空“%1”的测量记录吗？

现有的 %2 行记录不会删除，而是改名保存为：
%3</source>
        <translation>Clear the measurement record of &quot;%1&quot;?

The %2 existing rows are not deleted but renamed to:
%3</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>实验一 KL定律的验证</source>
        <translation>Exp. 1: Kirchhoff&apos;s Laws</translation>
    </message>
    <message>
        <source>实验二 戴维南定理的验证</source>
        <translation>Exp. 2: Thévenin&apos;s Theorem</translation>
    </message>
    <message>
        <source>实验三 一阶电路的响应</source>
        <translation>Exp. 3: First-Order Circuits</translation>
    </message>
    <message>
        <source>实验四 二阶电路的响应</source>
        <translation>Exp. 4: Second-Order Circuits</translation>
    </message>
    <message>
        <source>实验五 串联谐振电路</source>
        <translation>Exp. 5: Series Resonance</translation>
    </message>
    <message>
        <source>实验六 冲激响应</source>
        <translation>Exp. 6: Impulse Response</translation>
    </message>
    <message>
        <source>电路图：电路(a)</source>
        <translation>Circuit picture: Circuit (a)</translation>
    </message>
    <message>
        <source>电压源 U1、U2、U3 的正极分别接节点1、2、3，负极都接在接地的节点0；电阻 R1 接在节点1与节点2之间，R2 接在节点2与节点3之间，R3 接在节点3与节点1之间。电流参考方向：I1 在 R1 中由节点2流向节点1，I2 在 R2 中由节点3流向节点2，I3 在 R3 中由节点3流向节点1，I4、I5、I6 分别由 U1、U2、U3 流入节点1、2、3。</source>
        <translation>Voltage sources U1, U2 and U3 have their positive terminals at nodes 1, 2 and 3 and their negative terminals at the grounded node 0; resistor R1 is between nodes 1 and 2, R2 between nodes 2 and 3, R3 between nodes 3 and 1. Reference directions: I1 flows in R1 from node 2 to node 1, I2 in R2 from node 3 to node 2, I3 in R3 from node 3 to node 1; I4, I5 and I6 flow from U1, U2 and U3 into nodes 1, 2 and 3.</translation>
    </message>
    <message>
        <source>电路图：电路(b)</source>
        <translation>Circuit picture: Circuit (b)</translation>
    </message>
    <message>
        <source>四个节点0至3，节点0接地。R1 接在节点0与节点1之间，R2 接在节点0与节点2之间，R3 接在节点1与节点2之间，R4 接在节点1与节点3之间，R5 接在节点2与节点3之间；电压源 U1 与 R6 串联在节点0与节点3之间，U1 正极朝向 R6。电流参考方向：I1 由节点1流向节点0，I2 由节点2流向节点0，I3 由节点1流向节点2，I4 由节点3流向节点1，I5 由节点3流向节点2，I6 经 R6 流入节点3。</source>
        <translation>Four nodes 0 to 3, node 0 grounded. R1 is between nodes 0 and 1, R2 between nodes 0 and 2, R3 between nodes 1 and 2, R4 between nodes 1 and 3, R5 between nodes 2 and 3; voltage source U1 in series with R6 is between nodes 0 and 3, the positive terminal of U1 towards R6. Reference directions: I1 flows from node 1 to node 0, I2 from node 2 to node 0, I3 from node 1 to node 2, I4 from node 3 to node 1, I5 from node 3 to node 2, I6 through R6 into node 3.</translation>
    </message>
    <message>
        <source>电路图：RLC串联谐振电路</source>
        <translation>Circuit picture: RLC series resonant circuit</translation>
    </message>
    <message>
        <source>正弦信号源 Us、电感 L、电容 C 与电阻 R 串联成一个回路。回路电流的参考方向为顺时针，由信号源正极经 L、C、R 流回；各元件电压 U_L、U_C、U_R 的正负号标在元件两侧。</source>
        <translation>A sinusoidal source Us, inductor L, capacitor C and resistor R in series form one loop. The loop current&apos;s reference direction is clockwise, from the source&apos;s positive terminal through L, C and R back; the signs of the element voltages U_L, U_C and U_R are marked on either side of each element.</translation>
    </message>
    <message>
        <source>电路图：有源二端网络与戴维南等效电路</source>
        <translation>Circuit picture: active two-terminal network and Thévenin equivalent circuit</translation>
    </message>
    <message>
        <source>图(a)：虚线框内的有源二端网络由电压源 U1 与电阻 R1 至 R5 组成，经毫安表接可变电阻 RL，电流 I 由毫安表的正端流入，RL 两端电压为 U。图(b)：戴维南等效电路，电压源 Uoc（上正下负）与电阻 R0 串联，接同样的可变电阻 RL。</source>
        <translation>Figure (a): the active two-terminal network in the dashed box, voltage source U1 with resistors R1 to R5, is connected through a milliammeter to the variable resistor RL; the current I enters the milliammeter&apos;s positive terminal, and U is the voltage across RL. Figure (b): the Thévenin equivalent circuit, voltage source Uoc (positive at the top) in series with resistor R0, connected to the same variable resistor RL.</translation>
    </message>
    <message>
        <source>电路图：一阶电路零输入响应</source>
        <translation>Circuit picture: first-order zero-input response</translation>
    </message>
    <message>
        <source>顶边为电感 L 0.1H 与电容 C，左边电阻 R1 100Ω，右边电阻 R3 100Ω；两元件之间的节点向下接中间节点，中间节点一路经电阻 R2 150Ω 与电压源 u_S 60V（上正下负）接底边，另一路经开关 S 接底边。t = 0 时开关 S 闭合，电容经 R3、电感经 R1 放电。参考方向：i_L 向左，i_C 向右，i 向下，u_C 左正右负。</source>
        <translation>The top edge holds inductor L 0.1H and capacitor C, the left edge resistor R1 100Ω, the right edge resistor R3 100Ω; the node between the two elements connects down to a middle node, which reaches the bottom edge one way through resistor R2 150Ω and voltage source u_S 60V (positive at the top) and the other way through switch S. At t = 0 switch S closes; the capacitor discharges through R3 and the inductor through R1. Reference directions: i_L to the left, i_C to the right, i downwards, u_C positive on the left.</translation>
    </message>
    <message>
        <source>电路图：一阶电路零状态响应</source>
        <translation>Circuit picture: first-order zero-state response</translation>
    </message>
    <message>
        <source>电压源 u_S 20V（上正下负）经开关 S 与电阻 R1 10kΩ 接到一个节点，节点经 R2 10kΩ 接底边，经 R3 5kΩ 接电容 10μF。t = 0 时开关 S 闭合，电源给原来不带电的电容充电。参考方向：i_C 流向电容，u_C 上正下负。</source>
        <translation>Voltage source u_S 20V (positive at the top) connects through switch S and resistor R1 10kΩ to a node; the node connects to the bottom edge through R2 10kΩ and to capacitor 10μF through R3 5kΩ. At t = 0 switch S closes and the source charges the uncharged capacitor. Reference directions: i_C flows into the capacitor, u_C positive at the top.</translation>
    </message>
    <message>
        <source>电路图：一阶电路全响应</source>
        <translation>Circuit picture: first-order complete response</translation>
    </message>
    <message>
        <source>左边电压源 u_S2 5V 经开关 S1 与电阻 R1 30kΩ 接中间节点，右边电压源 u_S1 5V 经开关 S2 与电阻 R2 接同一节点，节点与底边之间为电容 C 2000pF。t = 0 时 S1 闭合、S2 断开。参考方向：两电源与 u_C 均上正下负。</source>
        <translation>On the left, voltage source u_S2 5V connects through switch S1 and resistor R1 30kΩ to the middle node; on the right, voltage source u_S1 5V connects through switch S2 and resistor R2 to the same node; capacitor C 2000pF is between the node and the bottom edge. At t = 0 S1 closes and S2 opens. Reference directions: both sources and u_C positive at the top.</translation>
    </message>
    <message>
        <source>电路图：一阶电路阶跃响应</source>
        <translation>Circuit picture: first-order step response</translation>
    </message>
    <message>
        <source>电压源 U_S（上正下负）接换路开关 S 的触点2，触点1 接底边，开关刀经电阻 R1 接电容 C。t = 0 前开关在触点1，t = 0 时扳向触点2，U_S 经 R1 给电容充电。参考方向：u_C 上正下负。</source>
        <translation>Voltage source U_S (positive at the top) connects to contact 2 of switch S, contact 1 to the bottom edge, and the switch blade through resistor R1 to capacitor C. Before t = 0 the switch is at contact 1; at t = 0 it moves to contact 2 and U_S charges the capacitor through R1. Reference direction: u_C positive at the top.</translation>
    </message>
    <message>
        <source>电路图：二阶电路过阻尼</source>
        <translation>Circuit picture: second-order overdamped</translation>
    </message>
    <message>
        <source>电压源 U_S 10V 经开关 S 的触点1 给电容 C 1μF 充电；t = 0 时开关扳向触点2，电容经电阻 R 4kΩ 与电感 L 1H 放电。4kΩ 大于 2√(L/C) = 2kΩ，放电为过阻尼。参考方向：u_C 上正下负，回路电流 i 在底边向左。</source>
        <translation>Voltage source U_S 10V charges capacitor C 1μF through contact 1 of switch S; at t = 0 the switch moves to contact 2 and the capacitor discharges through resistor R 4kΩ and inductor L 1H. 4kΩ is greater than 2√(L/C) = 2kΩ, so the discharge is overdamped. Reference directions: u_C positive at the top, loop current i to the left along the bottom edge.</translation>
    </message>
    <message>
        <source>电路图：二阶电路临界阻尼</source>
        <translation>Circuit picture: second-order critically damped</translation>
    </message>
    <message>
        <source>电路图：二阶电路欠阻尼</source>
        <translation>Circuit picture: second-order underdamped</translation>
    </message>
    <message>
        <source>电路图：无阻尼等幅振荡</source>
        <translation>Circuit picture: undamped oscillation</translation>
    </message>
    <message>
        <source>电路图：RL冲激响应电路</source>
        <translation>Circuit picture: RL impulse response circuit</translation>
    </message>
    <message>
        <source>冲激电压源 δ(t)（上正下负）、电阻 R 与电感 L 串联成一个回路，电感电压 u_L 上正下负。图中没有开关和电流箭头，未标数值。</source>
        <translation>An impulse voltage source δ(t) (positive at the top), resistor R and inductor L in series form one loop; the inductor voltage u_L is positive at the top. The picture has no switch and no current arrow, and gives no values.</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>新建	Ctrl+N(&amp;N)</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>打开...	Ctrl+O(&amp;O)</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>保存	Ctrl+S(&amp;S)</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>打印...	Ctrl+P(&amp;P)</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>Page Set&amp;up...</translation>
    </message>
    <message>
        <source>学生信息(&amp;I)...</source>
        <translation>Student &amp;Details...</translation>
    </message>
    <message>
        <source>最近的文件</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>撤消	Ctrl+Z(&amp;U)</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>剪切	Ctrl+X(&amp;T)</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>复制	Ctrl+C(&amp;C)</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>粘贴	Ctrl+V(&amp;P)</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于 drel</source>
        <translation>About drel</translation>
    </message>
    <message>
        <source>备注：电流正方向为箭头所示</source>
        <translation>Note: arrows show current directions</translation>
    </message>
    <message>
        <source>按ESC键退出</source>
        <translation>Press Esc to close</translation>
    </message>
    <message>
        <source>请选择实验电路</source>
        <translation>Choose a circuit</translation>
    </message>
    <message>
        <source>一阶电路零输入响应</source>
        <translation>Zero-input</translation>
    </message>
    <message>
        <source>一阶电路零状态响应</source>
        <translation>Zero-state</translation>
    </message>
    <message>
        <source>一阶电路全响应</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>一阶电路阶跃响应</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>零输入响应 电容电流 i_C</source>
        <translation>Zero-input i_C</translation>
    </message>
    <message>
        <source>零状态响应 电容电流 i_C</source>
        <translation>Zero-state i_C</translation>
    </message>
    <message>
        <source>全响应 电容电压 u_C</source>
        <translation>Complete u_C</translation>
    </message>
    <message>
        <source>阶跃响应 电容电压 u_C</source>
        <translation>Step u_C</translation>
    </message>
    <message>
        <source>电感L（H）</source>
        <translation>L (H)</translation>
    </message>
    <message>
        <source>电容C（F）</source>
        <translation>C (F)</translation>
    </message>
    <message>
        <source>R1（欧）</source>
        <translation>R1 (Ω)</translation>
    </message>
    <message>
        <source>R2（欧）</source>
        <translation>R2 (Ω)</translation>
    </message>
    <message>
        <source>R3（欧）</source>
        <translation>R3 (Ω)</translation>
    </message>
    <message>
        <source>Us（伏）</source>
        <translation>Us (V)</translation>
    </message>
    <message>
        <source>Us1（伏）</source>
        <translation>Us1 (V)</translation>
    </message>
    <message>
        <source>Us2（伏）</source>
        <translation>Us2 (V)</translation>
    </message>
    <message>
        <source>零输入响应 电感电流 i_L</source>
        <translation>Zero-input i_L</translation>
    </message>
    <message>
        <source>零状态响应 电容电压 u_C</source>
        <translation>Zero-state u_C</translation>
    </message>
    <message>
        <source>零输入响应 电容电流</source>
        <translation>Zero-input response capacitor current</translation>
    </message>
    <message>
        <source>零输入响应 电感电流</source>
        <translation>Zero-input response inductor current</translation>
    </message>
    <message>
        <source>零状态响应 电容电流</source>
        <translation>Zero-state response capacitor current</translation>
    </message>
    <message>
        <source>零状态响应 电容电压</source>
        <translation>Zero-state response capacitor voltage</translation>
    </message>
    <message>
        <source>全响应 电容电压</source>
        <translation>Complete response capacitor voltage</translation>
    </message>
    <message>
        <source>阶跃响应 电容电压</source>
        <translation>Step response capacitor voltage</translation>
    </message>
    <message>
        <source>电流随时间变化曲线</source>
        <translation>Current against time</translation>
    </message>
    <message>
        <source>电感上电压随时间变化曲线</source>
        <translation>Inductor voltage vs. time</translation>
    </message>
    <message>
        <source>在电子电路中还经常遇到冲激函数。冲激函数可用于描述某些物理现象。这些现象所涉及的物理量作用时间极短，数值极大而效果有限。例如力学中瞬间作用的冲击力，作用力极大，作用时间极短，而冲量为有限值。又如，电路中电容电压发生突变时，所需的电流极大，作用时间极短，而给予电容的电荷为有限值。引入冲击响应的主要原因是为了提供一种求解任意输入作用下电路响应的方法。</source>
        <translation>Impulse functions describe events that act for a very short time with a very large magnitude but a finite effect: a blow in mechanics, or the large, brief current that charges a capacitor when its voltage jumps. The impulse response gives a way to find a circuit&apos;s response to any input.</translation>
    </message>
    <message>
        <source>请输入参数</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>电阻R（欧）</source>
        <translation>R (Ω)</translation>
    </message>
    <message>
        <source>仿真</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>欧</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>伏</source>
        <translation>V</translation>
    </message>
    <message>
        <source>R1上电流I1=</source>
        <translation>I1 in R1=</translation>
    </message>
    <message>
        <source>安</source>
        <translation>A</translation>
    </message>
    <message>
        <source>R2上电流I2=</source>
        <translation>I2 in R2=</translation>
    </message>
    <message>
        <source>R3上电流I3=</source>
        <translation>I3 in R3=</translation>
    </message>
    <message>
        <source>U1上电流I4=</source>
        <translation>I4 in U1=</translation>
    </message>
    <message>
        <source>U2上电流I5=</source>
        <translation>I5 in U2=</translation>
    </message>
    <message>
        <source>U3上电流I6=</source>
        <translation>I6 in U3=</translation>
    </message>
    <message>
        <source>R4上电流I4=</source>
        <translation>I4 in R4=</translation>
    </message>
    <message>
        <source>R5上电流I5=</source>
        <translation>I5 in R5=</translation>
    </message>
    <message>
        <source>R6上电流I6=</source>
        <translation>I6 in R6=</translation>
    </message>
    <message>
        <source>请在下面填入参数</source>
        <translation>Enter values below</translation>
    </message>
    <message>
        <source>电路(a)</source>
        <translation>Circuit (a)</translation>
    </message>
    <message>
        <source>电路(b)</source>
        <translation>Circuit (b)</translation>
    </message>
    <message>
        <source>在左图的曲线中，横坐标为角频率ω，纵坐标为回路电流，每条格线的数值和单位标在坐标轴上。在RLC串联谐振电路中，当输出电压的角频率达到一个值的时候，回路电流将会有最大值，这个值就是谐振角频率w0，在左图中可以很清楚的得到证明。</source>
        <translation>In the curve on the left, the horizontal axis is the angular frequency ω and the vertical axis the loop current; the value of each grid line and its unit are written on the axes. In an RLC series resonant circuit the loop current is largest when the angular frequency of the source voltage reaches one value, the resonant angular frequency w0, as the curve on the left shows clearly.</translation>
    </message>
    <message>
        <source>则有</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>选择参数</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>电阻R=</source>
        <translation>R=</translation>
    </message>
    <message>
        <source>电容C=</source>
        <translation>C=</translation>
    </message>
    <message>
        <source>法</source>
        <translation>F</translation>
    </message>
    <message>
        <source>电感L=</source>
        <translation>L=</translation>
    </message>
    <message>
        <source>谐振角频率ω0=</source>
        <translation>ω0=</translation>
    </message>
    <message>
        <source>品质因素Q=</source>
        <translation>Q=</translation>
    </message>
    <message>
        <source>信号源输出正弦波</source>
        <translation>Sinusoidal source</translation>
    </message>
    <message>
        <source>亨</source>
        <translation>H</translation>
    </message>
    <message>
        <source>输出电压角频率ω=</source>
        <translation>ω=</translation>
    </message>
    <message>
        <source>有效值Us=</source>
        <translation>RMS Us=</translation>
    </message>
    <message>
        <source>则电流最大值=</source>
        <translation>Imax=</translation>
    </message>
    <message>
        <source>则电流值=</source>
        <translation>I=</translation>
    </message>
    <message>
        <source>二阶电路过阻尼</source>
        <translation>Overdamped</translation>
    </message>
    <message>
        <source>二阶电路临界</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>二阶电路欠阻尼</source>
        <translation>Underdamped</translation>
    </message>
    <message>
        <source>无阻尼等幅振荡</source>
        <translation>Undamped</translation>
    </message>
    <message>
        <source>电导G=</source>
        <translation>G=</translation>
    </message>
    <message>
        <source>西</source>
        <translation>S</translation>
    </message>
    <message>
        <source>电压Us=</source>
        <translation>Us=</translation>
    </message>
    <message>
        <source>电流iS=</source>
        <translation>iS=</translation>
    </message>
    <message>
        <source>电压U0=</source>
        <translation>U0=</translation>
    </message>
    <message>
        <source>临界电阻=</source>
        <translation>Rc=</translation>
    </message>
    <message>
        <source>临界电阻Rc=</source>
        <translation>Rc=</translation>
    </message>
    <message>
        <source>临界电导Gc=</source>
        <translation>Gc=</translation>
    </message>
    <message>
        <source>响应：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>响应类型</source>
        <translation>Response type</translation>
    </message>
    <message>
        <source>电容电压 u_C</source>
        <translation>Capacitor voltage u_C</translation>
    </message>
    <message>
        <source>电流 i</source>
        <translation>Current i</translation>
    </message>
    <message>
        <source>状态轨迹</source>
        <translation>State plot</translation>
    </message>
    <message>
        <source>这些信息印在每份实验报告的标题下。</source>
        <translation>Printed under the title of every lab report.</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>学号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>班级</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>学生信息</source>
        <translation>Student Details</translation>
    </message>
    <message>
        <source>实验结论：如左边表格数据，按照戴维南等效出来的电路与原电路得出来的数据是一样的，在实际实验中由于电流表与电压表的内阻存在所以数据会稍微有误差，在本仿真实验中，由于程序设计中电流表电阻视为0而电压表电阻视为无穷所以得出来的数据是一模一样的，但程序内部是按照节点法计算过程的，得出结果与理论相符合，证明了戴维南定理。</source>
        <translation>Conclusion: the tables show that the Thévenin equivalent gives the same values as the network. In a real lab the meters&apos; internal resistance causes small errors; here the ammeter is ideal (0 Ω) and the voltmeter ideal (∞), so the values agree exactly, confirming Thévenin&apos;s theorem.</translation>
    </message>
    <message>
        <source>输入参数</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>按图a接入可变电阻RL,改变RL阻值，测量有源二端网络的外特性。</source>
        <translation>Figure (a): vary RL and measure the terminal characteristic.</translation>
    </message>
    <message>
        <source>按图b设计电路,改变RL阻值，测量有源二端网络的外特性，验证戴维南定理。</source>
        <translation>Figure (b): build the equivalent circuit, vary RL and verify Thévenin&apos;s theorem.</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>图(a)</source>
        <translation>Figure (a)</translation>
    </message>
    <message>
        <source>图(b)</source>
        <translation>Figure (b)</translation>
    </message>
    <message>
        <source>测量表 1</source>
        <translation>Table (a)</translation>
    </message>
    <message>
        <source>测量表 2</source>
        <translation>Table (b)</translation>
    </message>
    <message>
        <source>电容C电流变化曲线</source>
        <translation>Capacitor current</translation>
    </message>
    <message>
        <source>电容C电压变化曲线</source>
        <translation>Capacitor voltage</translation>
    </message>
    <message>
        <source>电感L电流变化曲线</source>
        <translation>Inductor current</translation>
    </message>
    <message>
        <source>临界电导=</source>
        <translation>Gc=</translation>
    </message>
    <message>
        <source>过阻尼</source>
        <translation>Overdamped</translation>
    </message>
    <message>
        <source>临界阻尼</source>
        <translation>Critically damped</translation>
    </message>
    <message>
        <source>欠阻尼</source>
        <translation>Underdamped</translation>
    </message>
    <message>
        <source>节点0</source>
        <translation>node 0</translation>
    </message>
    <message>
        <source>节点1</source>
        <translation>node 1</translation>
    </message>
    <message>
        <source>节点2</source>
        <translation>node 2</translation>
    </message>
    <message>
        <source>节点3</source>
        <translation>node 3</translation>
    </message>
    <message>
        <source>戴维南</source>
        <translation>Thévenin</translation>
    </message>
    <message>
        <source>等效电路</source>
        <translation>equivalent</translation>
    </message>
    <message>
        <source>在RLC串联谐振电路中，当输出电压的角频率达到一个值的时候，回路电流将会有最大值，这个值就是谐振角频率ω0。</source>
        <translation>A series RLC circuit draws the largest current at one source frequency, the resonant angular frequency ω0.</translation>
    </message>
    <message>
        <source>电流源 i_S 10mA、开关 S、电导 G 4mS、电容 C 4μF 与电感 L 1H 五条支路并联。t = 0 前开关闭合，t = 0 时断开，电流源接入 G、C、L 并联电路。4mS 等于 2√(C/L)，响应为临界阻尼。参考方向：i_S 向上，i_C 与 i_L 向下，u_C 上正下负。</source>
        <translation>Current source i_S 10mA, switch S, conductance G 4mS, capacitor C 4μF and inductor L 1H are five branches in parallel. Before t = 0 the switch is closed; at t = 0 it opens and the current source feeds the parallel G, C, L circuit. 4mS equals 2√(C/L): the response is critically damped. Reference directions: i_S upwards, i_C and i_L downwards, u_C positive at the top.</translation>
    </message>
    <message>
        <source>电压源 U_S 10V（上正下负）、电阻 R 400Ω、开关 S、电感 L 1H 与电容 C 1μF 串成一个回路，R、S、L 在顶边，C 在右边。t = 0 前开关断开，t = 0 时闭合。400Ω 小于 2√(L/C) = 2kΩ，响应为欠阻尼振荡。参考方向：u_C 上正下负，回路电流 i 在底边向左。</source>
        <translation>Voltage source U_S 10V (positive at the top), resistor R 400Ω, switch S, inductor L 1H and capacitor C 1μF form one series loop; R, S and L are on the top edge, C on the right edge. Before t = 0 the switch is open; at t = 0 it closes. 400Ω is less than 2√(L/C) = 2kΩ: the response is an underdamped oscillation. Reference directions: u_C positive at the top, loop current i to the left along the bottom edge.</translation>
    </message>
    <message>
        <source>端子 U_0 10V（上正下负）经开关 S1 与电阻 R 接电容 C 2μF；电容再经开关 S2、电感 L 0.5H 与元件 A 构成回路，回路中没有电阻。t = 0 时 S1 断开、S2 闭合，电容与电感交换能量。参考方向：电流 i 在顶边向右，u_C 上正下负。电阻 R 的数值没有标出。</source>
        <translation>Terminal U_0 10V (positive at the top) connects through switch S1 and resistor R to capacitor C 2μF; the capacitor forms a loop with switch S2, inductor L 0.5H and element A, with no resistance in the loop. At t = 0 S1 opens and S2 closes, and the capacitor and the inductor exchange energy. Reference directions: current i to the right along the top edge, u_C positive at the top. The value of R is not marked.</translation>
    </message>
    <message>
        <source>实验列表(&amp;X)</source>
        <translation>E&amp;xperiments</translation>
    </message>
    <message>
        <source>Ro=</source>
        <translation>R0=</translation>
    </message>
    <message>
        <source>U(v)</source>
        <translation>U (V)</translation>
    </message>
</context>
<context>
    <name>SecondOrderDialog</name>
    <message>
        <source>状态轨迹 %1–%2（每格 %3，%4）</source>
        <translation>State trajectory %1–%2 (%3, %4 per div.)</translation>
    </message>
    <message>
        <source>%1 %2（每格 %3，%4）</source>
        <translation>%1 %2 (%3, %4 per div.)</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>显示的%1是按 %2 算的，当前 %3：请再按“%4”。</source>
        <translation>The %1 shown was computed with %2, now %3: press &quot;%4&quot; again.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>显示的%1不是按当前的 %2 算的：请再按“%3”。</source>
        <translation>The %1 shown was not computed with the current %2: press &quot;%3&quot; again.</translation>
    </message>
    <message>
        <source>%1：尚未计算支路电流。</source>
        <translation>%1: the branch currents are not computed yet.</translation>
    </message>
    <message>
        <source>%1：有的电流不是有限数（电阻为零或电路无解），无法验证。</source>
        <translation>%1: some currents are not finite numbers (a resistance is zero or the circuit has no solution), so they cannot be verified.</translation>
    </message>
    <message>
        <source>%1：流入各节点的电流之和（KCL）与沿各回路的电压之和（KVL）：</source>
        <translation>%1: the sums of the currents into each node (KCL) and of the voltages around each loop (KVL):</translation>
    </message>
    <message>
        <source>节点%1：%2 = %3 A</source>
        <translation>Node %1: %2 = %3 A</translation>
    </message>
    <message>
        <source>回路%1：%2 = %3 V</source>
        <translation>Loop %1: %2 = %3 V</translation>
    </message>
    <message>
        <source>各和的绝对值都不超过其中最大一项的 10^(−12)，即在舍入误差之内为零，符合基尔霍夫定律。</source>
        <translation>No sum&apos;s magnitude exceeds 10^(−12) of its largest term: each is zero within rounding error, as Kirchhoff&apos;s laws state.</translation>
    </message>
    <message>
        <source>有的和不为零。</source>
        <translation>Some sums are not zero.</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>电路(a)</source>
        <translation>Circuit (a)</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>currents</translation>
    </message>
    <message>
        <source>电路(b)</source>
        <translation>Circuit (b)</translation>
    </message>
    <message>
        <source>测量表 1 中各负载的功率都为零，没有功率最大的负载。</source>
        <translation>Every load in measurement table 1 takes zero power: no load takes the most power.</translation>
    </message>
    <message>
        <source>测量表 1 中功率最大的负载：RL = %1 Ω，P = %2。</source>
        <translation>The load in measurement table 1 that takes the most power: RL = %1 Ω, P = %2.</translation>
    </message>
    <message>
        <source>显示的 R0 = %1 不是正的有限数，最大功率传输定理无从比较。</source>
        <translation>The R0 = %1 shown is not a positive finite number, so the maximum power transfer theorem cannot be compared.</translation>
    </message>
    <message>
        <source>等于所测负载 %1 Ω</source>
        <translation>equal to the measured load %1 Ω</translation>
    </message>
    <message>
        <source>大于所测的最大负载 %1 Ω</source>
        <translation>greater than the largest measured load %1 Ω</translation>
    </message>
    <message>
        <source>介于所测负载 %1 Ω 与 %2 Ω 之间</source>
        <translation>between the measured loads %1 Ω and %2 Ω</translation>
    </message>
    <message>
        <source>等效电阻 R0 = %1，%2。</source>
        <translation>Thévenin resistance R0 = %1, %2.</translation>
    </message>
    <message>
        <source>定理：RL = R0 时负载功率最大，Pmax = Uoc²/(4·R0) = %1；P 随 RL 先增后减，所以表中功率最大的负载是 R0 两侧最近的负载之一，且各负载的功率都不超过 Pmax。</source>
        <translation>Theorem: the load power is largest at RL = R0, Pmax = Uoc²/(4·R0) = %1; P first rises and then falls with RL, so the tabulated load with the most power must be one of the two loads nearest R0, and no load takes more than Pmax.</translation>
    </message>
    <message>
        <source>测量表 1 与此相符。</source>
        <translation>Table (a) agrees.</translation>
    </message>
    <message>
        <source>测量表 1 与此不符：表中的数据与显示的 Uoc、R0 不是按同一组参数算的，请先按“则有”，再按“测量”。</source>
        <translation>Table (a) does not agree: the table and the Uoc and R0 shown were not computed with the same values; press &quot;Compute&quot; first, then &quot;Measure&quot;.</translation>
    </message>
    <message>
        <source>两张测量表尚未都测量：按两个“测量”后即可比较原网络与戴维南等效电路。</source>
        <translation>The two measurement tables are not both measured: press both &quot;Measure&quot; buttons to compare the network with its Thévenin equivalent circuit.</translation>
    </message>
    <message>
        <source>则有</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Uoc、Isc 和 R0</source>
        <translation>Uoc, Isc and R0</translation>
    </message>
    <message>
        <source>测量表 1</source>
        <translation>Table (a)</translation>
    </message>
    <message>
        <source>测量表 2</source>
        <translation>Table (b)</translation>
    </message>
    <message>
        <source>测量表 1（原网络）与测量表 2（戴维南等效电路）同一负载下之差的最大值：</source>
        <translation>Largest difference between measurement table 1 (the network) and measurement table 2 (the Thévenin equivalent circuit) at the same load:</translation>
    </message>
    <message>
        <source>U：%1（RL = %2 Ω）；I：%3（RL = %4 Ω）；P：%5（RL = %6 Ω）</source>
        <translation>U: %1 (RL = %2 Ω); I: %3 (RL = %4 Ω); P: %5 (RL = %6 Ω)</translation>
    </message>
    <message>
        <source>每行之差都不超过该行最大值的 10^(−12)，两表在舍入误差之内一致，验证了戴维南定理。</source>
        <translation>No row&apos;s difference exceeds 10^(−12) of the row&apos;s largest value: the tables agree within rounding error, verifying Thévenin&apos;s theorem.</translation>
    </message>
    <message>
        <source>两表不一致：请用同一组参数先按“则有”，再按两个“测量”。</source>
        <translation>The tables do not agree: press &quot;Compute&quot; and then both &quot;Measure&quot; buttons with the same values.</translation>
    </message>
    <message>
        <source>%1：参数不能给出有效的时间常数，无法验证。</source>
        <translation>%1: the values give no valid time constant, so it cannot be verified.</translation>
    </message>
    <message>
        <source>%1：时间常数 τ = %2</source>
        <translation>%1: time constant τ = %2</translation>
    </message>
    <message>
        <source>，超出曲线的时间范围，无法在曲线上读出。</source>
        <translation>, beyond the time range of the curve, so it cannot be read from the curve.</translation>
    </message>
    <message>
        <source>；%1 没有变化（初值等于终值），无从验证。</source>
        <translation>; %1 does not change (its initial value equals its final value), so there is nothing to verify.</translation>
    </message>
    <message>
        <source>；t = τ 时曲线上 %1 = %2，</source>
        <translation>; at t = τ the curve shows %1 = %2,</translation>
    </message>
    <message>
        <source>为初值 %1 的 %2（理论 %3）。</source>
        <translation> %2 of its initial value %1 (theory %3).</translation>
    </message>
    <message>
        <source>已完成从 %1 到 %2 的阶跃的 %3（理论 %4）。</source>
        <translation> %3 of the step from %1 to %2 is complete (theory %4).</translation>
    </message>
    <message>
        <source>谐振角频率 ω0 = 1/√(LC) = %1，品质因数 Q = √(L/C)/R = %2</source>
        <translation>Resonant angular frequency ω0 = 1/√(LC) = %1, quality factor Q = √(L/C)/R = %2</translation>
    </message>
    <message>
        <source>，与显示的 ω0、Q 的 15 位有效数字相同。</source>
        <translation>, agreeing with the displayed ω0 and Q to 15 significant digits.</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>ω0 和 Q</source>
        <translation>ω0 and Q</translation>
    </message>
    <message>
        <source>半功率点 ω1,2 = ω0·(√(1 + 1/(4Q²)) ∓ 1/(2Q)) = %1 和 %2，带宽 Δω = ω2 − ω1 = ω0/Q = %3。</source>
        <translation>Half-power points ω1,2 = ω0·(√(1 + 1/(4Q²)) ∓ 1/(2Q)) = %1 and %2, half-power bandwidth Δω = ω2 − ω1 = ω0/Q = %3.</translation>
    </message>
    <message>
        <source>在 ω1 与 ω2 处电抗为 ∓R，电流为 %1 和 %2，是谐振电流 Imax = Us/R = %3 的 %4 和 %5，即 1/√2，对任何 Q 都如此。</source>
        <translation>At ω1 and ω2 the reactance is ∓R and the currents are %1 and %2, that is %4 and %5 of the resonant current Imax = Us/R = %3 (1/√2 for any Q).</translation>
    </message>
    <message>
        <source>则电流最大值</source>
        <translation>Imax=</translation>
    </message>
    <message>
        <source>谐振时电抗相消，只有 R 限制电流：Us/R = %1，与显示的 Imax 之差不超过其 10^(−12)。</source>
        <translation>At resonance the reactances cancel and only R limits the current: Us/R = %1, within 10^(−12) of the Imax shown.</translation>
    </message>
    <message>
        <source>显示的 Imax = %1 是在显示的 ω0 = %2 处算的，而当前 L、C 的谐振角频率是 %3，所以它不是谐振电流 Us/R = %4：请先按“则有”，再按“则电流最大值”。</source>
        <translation>The Imax = %1 shown was computed at the ω0 = %2 shown, but the resonant angular frequency of the current L and C is %3, so it is not the resonant current Us/R = %4: press &quot;Compute&quot; first, then &quot;Imax=&quot;.</translation>
    </message>
    <message>
        <source>显示的 Imax = %1 与谐振电流 Us/R = %2 相差 %3：在显示的 15 位 ω0 处电抗没有完全相消。</source>
        <translation>The Imax = %1 shown differs from the resonant current Us/R = %2 by %3: at the 15-digit ω0 shown the reactances do not cancel exactly.</translation>
    </message>
    <message>
        <source>%1：读不出两个同向峰值（第二个峰值不到半个绘图单位），相邻峰值之比理论上为 %2。</source>
        <translation>%1: two peaks of the same sign cannot be read (the second is under half a plot unit); the ratio of neighbouring peaks is %2 in theory.</translation>
    </message>
    <message>
        <source>%1：相邻两个同向峰值 t = %2 时为 %3，t = %4 时为 %5，相隔 %6（2π/ωd = %7）；两峰之比 %8，理论 %9，相差 %10。</source>
        <translation>%1: neighbouring peaks of the same sign are %3 at t = %2 and %5 at t = %4, %6 apart (2π/ωd = %7); their ratio is %8, theory %9, a difference of %10.</translation>
    </message>
    <message>
        <source>尚未画出曲线：按“GO”画出后即可验证。</source>
        <translation>No curve drawn yet: press &quot;GO&quot; to draw it, then it can be verified.</translation>
    </message>
    <message>
        <source>结果和曲线</source>
        <translation>Results and curves</translation>
    </message>
    <message>
        <source>当前的数值给不出响应：%1</source>
        <translation>The current values give no response: %1</translation>
    </message>
    <message>
        <source>衰减系数 %1 = %2 1/s，谐振角频率 ω0 = 1/√(LC) = %3 rad/s，与显示的结果的 15 位有效数字相同。</source>
        <translation>Damping coefficient %1 = %2 s⁻¹, resonant angular frequency ω0 = 1/√(LC) = %3 rad/s, agreeing with the displayed results to 15 significant digits.</translation>
    </message>
    <message>
        <source>临界电导 Gc = 2√(C/L) = %1 S</source>
        <translation>critical conductance Gc = 2√(C/L) = %1 S</translation>
    </message>
    <message>
        <source>临界电阻 Rc = 2√(L/C) = %1 Ω</source>
        <translation>critical resistance Rc = 2√(L/C) = %1 Ω</translation>
    </message>
    <message>
        <source>%1，%2，两者的 15 位有效数字相同（α = ω0），响应为临界阻尼。</source>
        <translation>%1, %2: the same to 15 significant digits (α = ω0), so the response is critically damped.</translation>
    </message>
    <message>
        <source>%1，大于%2（α &gt; ω0），响应为过阻尼。</source>
        <translation>%1, greater than %2 (α &gt; ω0), so the response is overdamped.</translation>
    </message>
    <message>
        <source>%1，小于%2（α &lt; ω0），响应为欠阻尼。</source>
        <translation>%1, less than %2 (α &lt; ω0), so the response is underdamped.</translation>
    </message>
    <message>
        <source>%1，α = 0，响应为无阻尼等幅振荡。</source>
        <translation>%1, α = 0, so the response is an undamped oscillation.</translation>
    </message>
    <message>
        <source>电路中没有电阻，α = 0，响应为无阻尼等幅振荡。</source>
        <translation>The circuit has no resistance, α = 0, so the response is an undamped oscillation.</translation>
    </message>
    <message>
        <source>振荡角频率 ωd = √(ω0² − α²) = %1 rad/s。</source>
        <translation>Damped angular frequency ωd = √(ω0² − α²) = %1 rad/s.</translation>
    </message>
    <message>
        <source>二重固有频率 s1 = s2 = −α = %1 1/s。</source>
        <translation>Repeated natural frequency s1 = s2 = −α = %1 s⁻¹.</translation>
    </message>
    <message>
        <source>两个固有频率 s1 = %1 1/s，s2 = %2 1/s。</source>
        <translation>Two natural frequencies s1 = %1 1/s, s2 = %2 1/s.</translation>
    </message>
    <message>
        <source>尚未画出曲线：按“GO”画出后即可验证时间常数。</source>
        <translation>No curve drawn yet: press &quot;GO&quot; to draw it, then the time constant can be verified.</translation>
    </message>
    <message>
        <source>尚未画出曲线：按“仿真”画出后即可验证时间常数。</source>
        <translation>No curve drawn yet: press &quot;Simulate&quot; to draw it, then the time constant can be verified.</translation>
    </message>
    <message>
        <source>测量表中有的数值不是有限数（显示为 ∞ 或 无定义），两表无法逐格比较。</source>
        <translation>Some values of the measurement tables are not finite numbers (shown as ∞ or undefined), so the tables cannot be compared cell by cell.</translation>
    </message>
    <message>
        <source>%1：时间常数 τ = %2，不到曲线两个采样间隔（每个 %3），曲线上读不出 t = τ 处的值，无法在曲线上验证。</source>
        <translation>%1: time constant τ = %2, less than two sampling intervals of the curve (%3 each); the value at t = τ cannot be read off the curve, so it cannot be verified on the curve.</translation>
    </message>
    <message>
        <source>R、L、C 或 Us 不是有限数（显示为 ∞ 或 无定义，或不是数字），无法验证。</source>
        <translation>R, L, C or Us is not a finite number (shown as ∞ or undefined, or not a number); nothing to verify.</translation>
    </message>
    <message>
        <source>%1这样的电路没有谐振，无法验证。</source>
        <translation>%1 Such a circuit does not resonate; nothing to verify.</translation>
    </message>
    <message>
        <source>R = 0 是理想的 LC 回路：谐振角频率 ω0 = 1/√(LC) = %1；品质因数 Q = √(L/C)/R 与谐振电流 Us/R 都是无穷大，半功率点与 ω0 重合，带宽为零。</source>
        <translation>R = 0 is an ideal LC loop: resonant angular frequency ω0 = 1/√(LC) = %1; the quality factor Q = √(L/C)/R and the resonant current Us/R are both infinite, the half-power points coincide with ω0 and the bandwidth is zero.</translation>
    </message>
    <message>
        <source>在 ω1 与 ω2 处算得的电流是谐振电流 Imax = Us/R = %1 的 %2 和 %3，不是 1/√2：Q = %4 太大，ω1、ω2 与 ω0 只差 ω0/(2Q)，双精度算术分辨不出那里的电抗，半功率点在这里无法验证。</source>
        <translation>The currents computed at ω1 and ω2 are %2 and %3 of the resonant current Imax = Us/R = %1, not 1/√2: Q = %4 is so large that ω1 and ω2 lie only ω0/(2Q) from ω0, where double-precision arithmetic cannot resolve the reactance, so the half-power points cannot be verified here.</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>curve</translation>
    </message>
    <message>
        <source>在 ω = %1 处电流 I = Us/|Z(ω)| = %2，与显示的电流值相同。</source>
        <translation>At ω = %1 the current I = Us/|Z(ω)| = %2, the same as the current shown.</translation>
    </message>
    <message>
        <source>电流值</source>
        <translation>current</translation>
    </message>
    <message>
        <source>则电流值=</source>
        <translation>I=</translation>
    </message>
    <message>
        <source>仿真</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <source>在 ω1 与 ω2 处电抗为 ∓R，两点的电流都是 %1，是谐振电流 Imax = Us/R = %2 的 %3，即 1/√2，对任何 Q 都如此。</source>
        <translation>At ω1 and ω2 the reactance is ∓R and the current at both points is %1, %3 (1/√2) of the resonant current Imax = Us/R = %2, for any Q.</translation>
    </message>
    <message>
        <source>衰减系数 α = 0（无电阻），谐振角频率 ω0 = 1/√(LC) = %1 rad/s，与显示的结果的 15 位有效数字相同。</source>
        <translation>Damping coefficient α = 0 (no resistance), resonant angular frequency ω0 = 1/√(LC) = %1 rad/s, agreeing with the displayed results to 15 significant digits.</translation>
    </message>
</context>
</TS>
