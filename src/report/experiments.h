#pragma once

// The six experiments as the lab report knows them: the dialog template each
// runs on, its title (the header text and menu item) and which of its number
// fields are results rather than inputs. Table cells are neither: they make
// the measurement tables. A result here may be one a later press reads back
// (实验二's Uoc, read by "测量"), so this list is not the template's
// ControlStyle::ShowsResult, which marks only fields never read back.

#include <span>

struct ExperimentInfo {
    int templateId;
    char const* title;
    std::span<int const> resultFields;
    // The dialog's explanation as the report gives it, where the dialog's
    // speaks of the plot beside it (its grid, its place), which the
    // report's plot does not share; null: the dialog's as it stands.
    char const* reportExplanation = nullptr;
};

// nullptr for a dialog that is not an experiment (the About box).
ExperimentInfo const* FindExperiment(int templateId);
std::span<ExperimentInfo const> AllExperiments();
