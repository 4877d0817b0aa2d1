#pragma once

#include "repository/store/wxHTTPEx.h"

// The connection of one request to one of the figure repository's two
// services: the online repository "Lonnimar" (useRepositoryService) or the
// figure gallery. Its question after failed attempts is the program's own
// HTML box naming the service and its public page.
class tqRepositoryHTTPConnection : public wxHTTPEx
{
public:
    bool AskRetry() override;
    wxString GetRetryMessage() override;

    // ConnectWithRetry to the chosen service's host and port.
    virtual bool Connect(bool ignored = true);

    bool useRepositoryService = false;
};
