#include "monetisation/MM_SuperAwesomeAdController.h"

namespace Avenor::MonetisationManager {

// The network pauses itself with the app.
void MM_SuperAwesomeAdController::OnAppPause(bool /*paused*/) {}

}  // namespace Avenor::MonetisationManager
