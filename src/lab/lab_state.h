#pragma once

// The lab as a student leaves it: for each experiment the texts of its fields
// as typed (results included), the check marks of its radio buttons and check
// boxes, the texts it keeps for circuits not chosen, and the clicks that drew
// what its panels and pictures show, each with the texts and check marks it
// was made with, so that opening the experiment again draws the same curves.
//
// A lab file is that state as JSON (UTF-8), readable and versioned:
//
//   { "format": "drel lab", "version": 1,
//     "experiments": { "second_order": {
//         "fields": { "1013": "330", ... },          field id -> text as typed
//         "checks": { "1037": true, ... },           button id -> checked
//         "kept":   { "SeriesDischarge/1013": "4000" },
//         "shown":  [ { "button": 1011, "fields": {...}, "checks": {...} } ] } } }
//
// Identifiers are the dialog templates' control identifiers. A file of a
// later format version is refused, so nothing it holds is lost by a save.

#include <QByteArray>
#include <QString>

#include <map>
#include <span>
#include <vector>

inline constexpr int kLabFormatVersion = 1;
// A lab file is a few kilobytes; a file beyond this size is no lab and is
// refused unread.
inline constexpr qint64 kMaxLabFileBytes = 16LL << 20;

// Why a file of that size is refused, as LabReading::reason says it.
QString TooLargeForALab();

struct ReplayedClick {
    int button {};
    std::map<int, QString> fields;
    std::map<int, bool> checks;
    friend bool operator==(ReplayedClick const&, ReplayedClick const&) = default;
};

struct ExperimentState {
    std::map<int, QString> fields;
    std::map<int, bool> checks;
    std::map<QString, QString> kept;
    std::vector<ReplayedClick> shown; // oldest first
    friend bool operator==(ExperimentState const&, ExperimentState const&) = default;
};

struct LabState {
    // By the experiment's key ("kirchhoff"); an experiment not opened in this
    // lab has none and opens with its defaults.
    std::map<QString, ExperimentState> experiments;
    friend bool operator==(LabState const&, LabState const&) = default;
};

QByteArray LabToJson(LabState const& lab);

struct LabReading {
    enum class Outcome { Read, Damaged, Newer };
    Outcome outcome { Outcome::Read };
    LabState lab;
    // Why the file was refused, in the interface's language, without a
    // closing full stop (it ends a sentence of the caller's).
    QString reason;
};

// Reads a lab file's bytes. An empty file, as earlier versions saved, is a
// new lab. Anything not as written by LabToJson of this or an earlier version
// is refused as damaged, a later version as newer.
LabReading ReadLab(QByteArray const& bytes);

// The experiments' keys in a lab file, in menu order.
std::span<char const* const> ExperimentKeys();
