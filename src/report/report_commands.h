#pragma once

// The lab report's commands in every experiment dialog, offered through
// drel's context menu and shortcuts, and the measurement record kept from
// each press of a computing or plotting button.
//
// On a curve panel that shows a curve: copy and save its image, copy and
// export its data. On a circuit picture: copy and save its image. In the
// whole dialog: export the report as PDF (Ctrl+Shift+S), print it (Ctrl+P),
// preview it, and copy (Ctrl+Shift+C), export and clear the record.

#include <QByteArray>
#include <QString>

#include <functional>

class CDialog;
struct ControlTemplate;
struct ExperimentInfo;

// Installs the observer that adds all this to every experiment dialog built
// from now on; the program calls it once at start.
void InstallLabReport();
// Takes it away again (tests).
void UninstallLabReport();

// The commands themselves, for the menu and for tests. Each that writes a
// file asks for its name first, and before replacing a file; a failure to
// write shows one message. Clearing the record asks first and keeps the old
// file under a new name, with any rows not written yet; when those cannot be
// written it clears nothing and says why.
void ExportReport(CDialog& dialog, ExperimentInfo const& experiment);
void PrintReport(CDialog& dialog, ExperimentInfo const& experiment);
void PreviewReport(CDialog& dialog, ExperimentInfo const& experiment);
void CopyRecord(ExperimentInfo const& experiment);
void ExportRecord(ExperimentInfo const& experiment);
void ClearRecord(ExperimentInfo const& experiment);
void CopyImage(CDialog& dialog, ControlTemplate const& control);
void SaveImage(CDialog& dialog, ControlTemplate const& control, ExperimentInfo const& experiment);
void CopyCurveData(CDialog& dialog, int panel);
void ExportCurveData(CDialog& dialog, int panel, ExperimentInfo const& experiment);

// Ask for the file (PNG or SVG by the filter chosen; CSV), then write what the
// function makes, remembering the folder; a failure shows one message.
void SaveImageAs(ExperimentInfo const& experiment, std::function<QByteArray()> const& png,
    std::function<QByteArray()> const& svg);
void SaveTableAs(ExperimentInfo const& experiment, std::function<QByteArray()> const& csv);

// The SVG of a panel's curve or of a picture as shown, drawn as vectors.
QByteArray ControlSvg(CDialog& dialog, ControlTemplate const& control);

// "<title> <yyyy-MM-dd HH-mm>.<ending>", in the folder last used for this
// kind of file (profile section Settings), else the Documents folder; with
// " (2)", " (3)" ... before the ending when that name is taken.
QString ProposedFileName(ExperimentInfo const& experiment, QString const& ending, QString const& kind);
