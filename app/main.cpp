#include "app/tqApp.h"

// The toolkit's entry point makes the application object and runs it.
wxIMPLEMENT_APP(tqApp);
