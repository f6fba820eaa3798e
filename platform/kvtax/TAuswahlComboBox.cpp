/*
 * Running the current action only adds its text to HostLog.
 */
#include "kvtax/TAuswahlComboBox.h"

#include "kvmodule/HostLog.h"

void TAuswahlComboBox::DoCurrentAction() { HostLog::Add("DoCurrentAction " + m_action.str()); }
