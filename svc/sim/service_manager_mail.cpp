// CServiceManager: mail. Letters land in the outbox folder (mail_outbox.h).
#include "service_manager.h"

#include "mail_outbox.h"
#include "sim_core.h"

using sim::SimCore;

namespace {

// Writes the letter into the outbox through DeliverToOutbox. It logs the file path at level 2 on
// success or the code at level 3 on failure, and returns that code unchanged.
int Deliver(const CEmailParam& account, const CEmailLetter& letter)
{
    QString path;
    const int rc = sim::DeliverToOutbox(account, letter, &path);
    if (rc == SVC_OK)
        ORVANE_LOG(2, "mail delivered to %s", qUtf8Printable(path));
    else
        ORVANE_LOG(3, "mail not sent: code %d", rc);
    return rc;
}

} // namespace

int CServiceManager::SendMail(CEmailLetter& letter)
{
    SIM_ENTER();
    // This overload takes the account from the site's mail configuration.
    return Deliver(SimCore::Instance().Site().Config().mail, letter);
}

int CServiceManager::SendMail(CEmailParam& account, CEmailLetter& letter)
{
    SIM_ENTER();
    return Deliver(account, letter);
}
