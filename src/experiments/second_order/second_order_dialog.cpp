#include "experiments/second_order/second_order_dialog.h"

#include "core/number_text.h"
#include "drawing/axis_ticks.h"
#include "drawing/circuit_picture.h"
#include "drawing/physics_text.h"
#include "drawing/plot_curve.h"
#include "drawing/scaled_axes.h"
#include "experiments/circuit_checks.h"
#include "platform/interface_text.h"
#include "platform/panel.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

using namespace second_order;
using Kind = SecondOrderCircuitKind;

namespace {

MessageMapEntry const kEntries[] = {
    OnClicked(IDC_OVERDAMPED, &CMyDlg5::OnShowOverdamped),
    OnClicked(IDC_CRITICAL, &CMyDlg5::OnShowCriticallyDamped),
    OnClicked(IDC_UNDERDAMPED, &CMyDlg5::OnShowUnderdamped),
    OnClicked(IDC_UNDAMPED, &CMyDlg5::OnShowUndampedOscillation),
    OnClicked(IDC_GO_OVERDAMPED, &CMyDlg5::OnGoOverdamped),
    OnClicked(IDC_GO_CRITICAL, &CMyDlg5::OnGoCriticallyDamped),
    OnClicked(IDC_GO_UNDERDAMPED, &CMyDlg5::OnGoUnderdamped),
    OnClicked(IDC_GO_UNDAMPED, &CMyDlg5::OnGoUndampedOscillation),
    OnClicked(IDC_TRAJECTORY, &CMyDlg5::OnTrajectory),
};

struct CircuitChoice {
    Kind kind;
    int radio;
    unsigned picture;
    // The values its picture prints. The critical circuit's are exactly
    // critical: G = 2·sqrt(C/L) = 2·sqrt(4e-6) S = 4 mS, in doubles too.
    SecondOrderCircuit defaults;
};

CircuitChoice const kChoices[] = {
    { Kind::SeriesDischarge, IDC_OVERDAMPED, IDB_OVERDAMPED, { Kind::SeriesDischarge, 4000, 0, 1, 1e-06, 10 } },
    { Kind::ParallelStep, IDC_CRITICAL, IDB_CRITICAL, { Kind::ParallelStep, 0, 0.004, 1, 4e-06, 0.01 } },
    { Kind::SeriesStep, IDC_UNDERDAMPED, IDB_UNDERDAMPED, { Kind::SeriesStep, 400, 0, 1, 1e-06, 10 } },
    { Kind::LosslessDischarge, IDC_UNDAMPED, IDB_UNDAMPED, { Kind::LosslessDischarge, 0, 0, 0.5, 2e-06, 10 } },
};

// The fields a circuit shows.
std::vector<int> FieldsOf(Kind kind)
{
    switch (kind) {
    case Kind::SeriesDischarge:
    case Kind::SeriesStep:
        return { IDC_R, IDC_L, IDC_C, IDC_US };
    case Kind::ParallelStep:
        return { IDC_G, IDC_L, IDC_C, IDC_IS };
    case Kind::LosslessDischarge:
        break;
    }
    return { IDC_L, IDC_C, IDC_U0 };
}

struct KindName {
    Kind kind;
    char const* key;
};

KindName const kKindNames[] = {
    { Kind::SeriesDischarge, "SeriesDischarge" },
    { Kind::ParallelStep, "ParallelStep" },
    { Kind::SeriesStep, "SeriesStep" },
    { Kind::LosslessDischarge, "LosslessDischarge" },
};

QString KindKey(Kind kind)
{
    for (auto const& name : kKindNames)
        if (name.kind == kind)
            return QString::fromLatin1(name.key);
    return {};
}

std::optional<Kind> KindOfKey(QString const& key)
{
    for (auto const& name : kKindNames)
        if (key == QLatin1String(name.key))
            return name.kind;
    return std::nullopt;
}

CircuitChoice const& ChoiceOf(Kind kind)
{
    for (auto const& choice : kChoices)
        if (choice.kind == kind)
            return choice;
    return kChoices[0];
}

FittedQuantity const kVoltage { "u_C", "V", QT_TRANSLATE_NOOP("Physics", "电容电压") };

FittedQuantity CurrentOf(Kind kind)
{
    return kind == Kind::ParallelStep ? FittedQuantity { "i_L", "A", QT_TRANSLATE_NOOP("Physics", "电感电流") } : FittedQuantity { "i", "A", QT_TRANSLATE_NOOP("Physics", "电流") };
}

// The curve with its circuit's natural response, so that its summary says
// whether the response oscillates and with which ωd.
PlottedCurve WithNaturalResponse(PlottedCurve curve, SecondOrderCircuit const& circuit)
{
    if (curve.scale) {
        auto const natural = ComputeNaturalFrequencies(circuit);
        curve.scale->natural = CurveScale::NaturalResponse { natural.alpha, natural.omegaD };
    }
    return curve;
}

// A grid cell's value as the axes label it: "2 V", "500 µs".
std::string CellText(double step, char const* unit)
{
    auto const labels = FormatTicks(AxisTicks { step, { step } }, unit);
    return labels.labels.front() + " " + labels.unit;
}

// "电容电压 u_C（每格 2 V，5 ms）", in the interface's language.
std::string Caption(PlottedCurve const& curve)
{
    auto const* scale = curve.UsableScale();
    if (!scale)
        return {};
    auto const text = [](char const* source, std::string const& a, std::string const& b, std::string const& c,
                          std::string const& d) {
        return QCoreApplication::translate("SecondOrderDialog", source)
            .arg(QString::fromStdString(a), QString::fromStdString(b), QString::fromStdString(c),
                QString::fromStdString(d))
            .toStdString();
    };
    std::string const cell = CellText(scale->siPerUnit * kPlotGridStep, scale->unit.c_str());
    if (auto const& x = scale->abscissaQuantity)
        return text(QT_TRANSLATE_NOOP("SecondOrderDialog", "状态轨迹 %1–%2（每格 %3，%4）"), scale->symbol, x->symbol, cell,
            CellText(x->siPerUnit * kPlotGridStep, x->unit.c_str()));
    return text(QT_TRANSLATE_NOOP("SecondOrderDialog", "%1 %2（每格 %3，%4）"), PhysicsText(scale->name).toStdString(),
        scale->symbol, cell, CellText(scale->perSample * kPlotGridStep, "s"));
}

}

CRuntimeClass const CMyDlg5::runtimeClass { "CMyDlg5", nullptr, nullptr };
MessageMap const CMyDlg5::messageMap { nullptr, kEntries };

CMyDlg5::CMyDlg5(CWnd* parent)
    : CDialog(IDD_SECOND_ORDER, parent)
{
}

// The fields of the over-damped circuit show until another is chosen; no
// response is computed yet.
bool CMyDlg5::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowFieldsOf(m_fieldsOf);
    GetDlgItem(IDC_OMEGAD)->ShowWindow(SW_HIDE);
    return true;
}

void CMyDlg5::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_R, m_R);
    DDX_Text(dx, IDC_G, m_G);
    DDX_Text(dx, IDC_L, m_L);
    DDX_Text(dx, IDC_C, m_C);
    DDX_Text(dx, IDC_US, m_Us);
    DDX_Text(dx, IDC_IS, m_iS);
    DDX_Text(dx, IDC_U0, m_U0);
}

void CMyDlg5::OnShowOverdamped() { Choose(Kind::SeriesDischarge); }
void CMyDlg5::OnShowCriticallyDamped() { Choose(Kind::ParallelStep); }
void CMyDlg5::OnShowUnderdamped() { Choose(Kind::SeriesStep); }
void CMyDlg5::OnShowUndampedOscillation() { Choose(Kind::LosslessDischarge); }
void CMyDlg5::OnGoOverdamped() { Go(Kind::SeriesDischarge); }
void CMyDlg5::OnGoCriticallyDamped() { Go(Kind::ParallelStep); }
void CMyDlg5::OnGoUnderdamped() { Go(Kind::SeriesStep); }
void CMyDlg5::OnGoUndampedOscillation() { Go(Kind::LosslessDischarge); }

// Every click paints the picture anew, also when the button was already
// checked. Values typed for this circuit stay; choosing another circuit
// empties the panels and loads that one's printed values into its fields.
bool CMyDlg5::Choose(Kind kind)
{
    auto const& choice = ChoiceOf(kind);
    // A field that cannot be read keeps the circuit shown, and its text: the
    // student mends it first.
    if (!UpdateData(true)) {
        if (m_pictureOf)
            CheckRadioButton(IDC_OVERDAMPED, IDC_UNDAMPED, ChoiceOf(*m_pictureOf).radio);
        else
            CheckDlgButton(choice.radio, false);
        return false;
    }
    if (m_pictureOf && *m_pictureOf != kind)
        ClearCurves();
    ShowCircuitPicture(*this, IDC_CIRCUIT_PICTURE, choice.picture);
    m_pictureOf = kind;
    if (kind == m_fieldsOf)
        return true;
    auto& left = m_typed[m_fieldsOf];
    left.clear();
    for (int id : FieldsOf(m_fieldsOf))
        left[id] = QString::fromStdString(GetDlgItem(id)->GetWindowText());
    auto const& d = choice.defaults;
    m_L = d.L;
    m_C = d.C;
    switch (kind) {
    case Kind::SeriesDischarge:
    case Kind::SeriesStep:
        m_R = d.R;
        m_Us = d.source;
        break;
    case Kind::ParallelStep:
        m_G = d.G;
        m_iS = d.source;
        break;
    case Kind::LosslessDischarge:
        m_U0 = d.source;
        break;
    }
    ShowFieldsOf(kind);
    ClearResults();
    UpdateData(false);
    // A circuit chosen before comes back with what was typed for it; the
    // members then hold what its fields say, as GO reads them.
    if (auto const typed = m_typed.find(kind); typed != m_typed.end() && !typed->second.empty()) {
        for (auto const& [id, text] : typed->second)
            GetDlgItem(id)->SetWindowText(text.toStdString());
        UpdateData(true);
    }
    return true;
}

std::map<QString, QString> CMyDlg5::KeptTexts() const
{
    std::map<QString, QString> kept;
    for (auto const& [kind, texts] : m_typed) {
        if (kind == m_fieldsOf)
            continue;
        for (auto const& [id, text] : texts)
            kept[KindKey(kind) + QLatin1Char('/') + QString::number(id)] = text;
    }
    return kept;
}

void CMyDlg5::RestoreKeptTexts(std::map<QString, QString> const& kept)
{
    for (auto const& [key, text] : kept) {
        auto const parts = key.split(QLatin1Char('/'));
        if (parts.size() != 2)
            continue;
        auto const kind = KindOfKey(parts[0]);
        bool number = false;
        int const id = parts[1].toInt(&number);
        if (!kind || !number || *kind == m_fieldsOf)
            continue;
        auto const fields = FieldsOf(*kind);
        if (std::ranges::find(fields, id) != fields.end())
            m_typed[*kind][id] = text;
    }
}

// Both panels and their captions empty: nothing of another circuit, or of
// values refused since, stays beside the results.
void CMyDlg5::ClearCurves()
{
    ClearPanel(GetDlgItem(IDC_VOLTAGE_PANEL));
    ClearPanel(GetDlgItem(IDC_CURRENT_PANEL));
    GetDlgItem(IDC_VOLTAGE_CAPTION)->SetWindowText("");
    GetDlgItem(IDC_CURRENT_CAPTION)->SetWindowText("");
    m_plotted.reset();
}

// "GO" chooses its circuit (unless it is chosen already) and plots it with
// the fields as they stand. A field that cannot be read stops it before
// anything is chosen, computed or written, and so does a value of the circuit
// that is not finite ("∞"), with its field named. Values that give no
// response are refused with a message; the results and both panels are
// emptied, and the fields keep their texts.
void CMyDlg5::Go(Kind kind)
{
    CheckRadioButton(IDC_OVERDAMPED, IDC_UNDAMPED, ChoiceOf(kind).radio);
    bool const read = m_pictureOf != kind || m_fieldsOf != kind ? Choose(kind) : UpdateData(true);
    if (!read)
        return;
    bool const series = kind == Kind::SeriesDischarge || kind == Kind::SeriesStep;
    bool const notFinite = series ? RefuseNotFinite({ IDC_R, IDC_L, IDC_C, IDC_US })
        : kind == Kind::ParallelStep ? RefuseNotFinite({ IDC_G, IDC_L, IDC_C, IDC_IS })
                                     : RefuseNotFinite({ IDC_L, IDC_C, IDC_U0 });
    if (notFinite) {
        ClearResults();
        ClearCurves();
        return;
    }

    auto const circuit = CircuitOfFields(kind);
    auto refusal = CheckCircuit(circuit);
    if (!refusal)
        refusal = MustBeDrawable(PlotResponse(circuit));
    if (refusal) {
        ClearResults();
        ClearCurves();
        RefuseValues(RefusalText(*refusal));
        return;
    }
    ShowResults(ComputeNaturalFrequencies(circuit));
}

// The check box draws the right panel again from the curves shown, not from
// fields edited since.
void CMyDlg5::OnTrajectory() { PlotRightPanel(); }

SecondOrderCircuit CMyDlg5::CircuitOfFields(Kind kind) const
{
    switch (kind) {
    case Kind::SeriesDischarge:
    case Kind::SeriesStep:
        return { kind, m_R, 0, m_L, m_C, m_Us };
    case Kind::ParallelStep:
        return { kind, 0, m_G, m_L, m_C, m_iS };
    case Kind::LosslessDischarge:
        break;
    }
    return { kind, 0, 0, m_L, m_C, m_U0 };
}

void CMyDlg5::ShowFieldsOf(Kind kind)
{
    m_fieldsOf = kind;
    bool const parallel = kind == Kind::ParallelStep;
    bool const lossless = kind == Kind::LosslessDischarge;
    auto const show = [this](int id, bool shown) { GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE); };
    show(IDC_R, !parallel && !lossless);
    show(IDC_G, parallel);
    show(IDC_LOSS_LABEL, !lossless);
    show(IDC_LOSS_UNIT, !lossless);
    GetDlgItem(IDC_LOSS_LABEL)->SetWindowText(parallel ? QT_TRANSLATE_NOOP("Resources", "电导G=") : QT_TRANSLATE_NOOP("Resources", "电阻R="));
    GetDlgItem(IDC_LOSS_UNIT)->SetWindowText(parallel ? QT_TRANSLATE_NOOP("Resources", "西") : QT_TRANSLATE_NOOP("Resources", "欧"));
    show(IDC_US, kind == Kind::SeriesDischarge || kind == Kind::SeriesStep);
    show(IDC_IS, parallel);
    show(IDC_U0, lossless);
    GetDlgItem(IDC_SOURCE_LABEL)->SetWindowText(parallel ? QT_TRANSLATE_NOOP("Resources", "电流iS=") : lossless ? QT_TRANSLATE_NOOP("Resources", "电压U0=") : QT_TRANSLATE_NOOP("Resources", "电压Us="));
    GetDlgItem(IDC_SOURCE_UNIT)->SetWindowText(parallel ? QT_TRANSLATE_NOOP("Resources", "安") : QT_TRANSLATE_NOOP("Resources", "伏"));
    show(IDC_RC, !parallel);
    show(IDC_GC, parallel);
    GetDlgItem(IDC_CRITICAL_LABEL)->SetWindowText(parallel ? QT_TRANSLATE_NOOP("Resources", "临界电导=") : QT_TRANSLATE_NOOP("Resources", "临界电阻="));
    GetDlgItem(IDC_CRITICAL_UNIT)->SetWindowText(parallel ? QT_TRANSLATE_NOOP("Resources", "西") : QT_TRANSLATE_NOOP("Resources", "欧"));
}

namespace {

std::string Number(double value) { return NumberText(value).toStdString(); }

}

void CMyDlg5::ShowResults(NaturalFrequencies const& natural)
{
    // The record keeps the word in its source language and shows it in any.
    auto* response = GetDlgItem(IDC_RESPONSE);
    std::string const word = ResourceTextUtf8(DampingName(natural.damping));
    response->SetWindowText(word);
    if (auto* field = response->Widget())
        KeepFieldSourceText(*field, QString::fromUtf8(DampingName(natural.damping)), QString::fromStdString(word));
    GetDlgItem(IDC_ALPHA)->SetWindowText(Number(natural.alpha));
    GetDlgItem(IDC_OMEGA0)->SetWindowText(Number(natural.omega0));
    GetDlgItem(m_fieldsOf == Kind::ParallelStep ? IDC_GC : IDC_RC)->SetWindowText(Number(natural.critical));
    GetDlgItem(m_fieldsOf == Kind::ParallelStep ? IDC_RC : IDC_GC)->SetWindowText("");
    // An oscillation has ωd; a response that does not oscillate has two real
    // natural frequencies (one double root at the critical point).
    bool const oscillates = natural.omegaD.has_value();
    GetDlgItem(IDC_OMEGAD)->ShowWindow(oscillates ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_S1)->ShowWindow(oscillates ? SW_HIDE : SW_SHOW);
    for (int id : { IDC_S2, IDC_ROOT2_LABEL, IDC_ROOT2_UNIT })
        GetDlgItem(id)->ShowWindow(oscillates ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_ROOT1_LABEL)->SetWindowText(oscillates ? "ωd=" : "s1=");
    GetDlgItem(IDC_ROOT1_UNIT)->SetWindowText(oscillates ? "rad/s" : "1/s");
    GetDlgItem(IDC_OMEGAD)->SetWindowText(oscillates ? Number(*natural.omegaD) : "");
    GetDlgItem(IDC_S1)->SetWindowText(natural.s1 ? Number(*natural.s1) : "");
    GetDlgItem(IDC_S2)->SetWindowText(natural.s2 ? Number(*natural.s2) : "");
}

void CMyDlg5::ClearResults()
{
    for (int id : { IDC_RESPONSE, IDC_ALPHA, IDC_OMEGA0, IDC_OMEGAD, IDC_S1, IDC_S2, IDC_RC, IDC_GC })
        GetDlgItem(id)->SetWindowText("");
}

// Both curves sample the response at the same instants; the window holds the
// whole transient (ResponseWindow) in round cells.
CMyDlg5::Samples CMyDlg5::SampleResponse(SecondOrderCircuit const& circuit)
{
    Samples samples { circuit, FittedSecondsPerSample(ResponseWindow(circuit)), {}, {} };
    samples.voltage.reserve(kLastSample + 1);
    samples.current.reserve(kLastSample + 1);
    for (int n = 0; n <= kLastSample; ++n) {
        auto const state = ResponseAt(circuit, n * samples.perSample);
        samples.voltage.push_back(state.uC);
        samples.current.push_back(state.current);
    }
    return samples;
}

bool CMyDlg5::PlotResponse(SecondOrderCircuit const& circuit)
{
    auto samples = SampleResponse(circuit);
    auto curve = WithNaturalResponse(FittedTimeCurve(samples.voltage, samples.perSample, kVoltage), circuit);
    if (!curve.UsableScale()
        || !FittedTimeCurve(samples.current, samples.perSample, CurrentOf(circuit.kind)).UsableScale())
        return false;
    GetDlgItem(IDC_VOLTAGE_CAPTION)->SetWindowText(Caption(curve));
    PlotFittedCurve(*this, IDC_VOLTAGE_PANEL, std::move(curve));
    m_plotted = std::move(samples);
    PlotRightPanel();
    return true;
}

void CMyDlg5::PlotRightPanel()
{
    if (!m_plotted)
        return;
    auto const& samples = *m_plotted;
    auto const quantity = CurrentOf(samples.circuit.kind);
    auto curve = WithNaturalResponse(IsDlgButtonChecked(IDC_TRAJECTORY)
            ? FittedTrajectory(samples.voltage, samples.current, samples.perSample, kVoltage, quantity)
            : FittedTimeCurve(samples.current, samples.perSample, quantity),
        samples.circuit);
    GetDlgItem(IDC_CURRENT_CAPTION)->SetWindowText(Caption(curve));
    PlotFittedCurve(*this, IDC_CURRENT_PANEL, std::move(curve));
}
