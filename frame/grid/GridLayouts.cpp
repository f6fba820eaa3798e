// The layout of the grid dialogs that several families open: the grid in place of item 16100, Neu and Löschen, OK
// and Cancel.
#include "frame/Layoutdatei.h"
#include "mfc/Messages.h"

namespace {

[[maybe_unused]] const bool kInstalliert = Layoutdatei::InstalliereDialog(
    {"*WP1.RRC"}, {{16100, ItemKind::Grid},
                   {11201, ItemKind::Button},
                   {11202, ItemKind::Button},
                   {IDOK, ItemKind::Button},
                   {IDCANCEL, ItemKind::Button}});

}  // namespace
