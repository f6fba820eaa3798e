// The layout of the selection lists every family opens: the list and its buttons Bearbeiten/OK, Neu and Löschen.
#include "frame/Layoutdatei.h"
#include "mfc/Messages.h"

namespace {

[[maybe_unused]] const bool kInstalliert = Layoutdatei::InstalliereDialog(
    {"*ERB12AW.RRC"}, {{20010, ItemKind::List},
                       {11200, ItemKind::Button},
                       {11201, ItemKind::Button},
                       {11202, ItemKind::Button},
                       {IDOK, ItemKind::Button},
                       {IDCANCEL, ItemKind::Button}});

}  // namespace
