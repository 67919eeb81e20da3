#pragma once
// One mail handed to CServiceManager::SendMail. The recipients come from the
// mail account (system configuration 202, CEmailParam).

#include <string>

class CEmailLetter {
public:
    std::string subject; // UTF-8
    std::string content; // UTF-8; may be an HTML fragment ("<br>" line breaks)
};
