#pragma once

// The six experiment dialogs by their template ids, for tests that take the
// same steps in each.

#include "experiments/first_order/first_order_dialog.h"
#include "experiments/impulse/impulse_dialog.h"
#include "experiments/kirchhoff/kirchhoff_dialog.h"
#include "experiments/resonance/resonance_dialog.h"
#include "experiments/second_order/second_order_dialog.h"
#include "experiments/thevenin/thevenin_dialog.h"

#include <memory>

// nullptr for a template that is no experiment.
inline std::unique_ptr<CDialog> MakeExperiment(int templateId)
{
    switch (templateId) {
    case kirchhoff::IDD_KIRCHHOFF:
        return std::make_unique<CMydlg1>();
    case resonance::IDD_RESONANCE:
        return std::make_unique<CMyDlg2>();
    case thevenin::IDD_THEVENIN:
        return std::make_unique<CMyDlg3>();
    case first_order::IDD_FIRST_ORDER:
        return std::make_unique<CMyDlg4>();
    case second_order::IDD_SECOND_ORDER:
        return std::make_unique<CMyDlg5>();
    case impulse::IDD_IMPULSE:
        return std::make_unique<CMyDlg6>();
    }
    return nullptr;
}
