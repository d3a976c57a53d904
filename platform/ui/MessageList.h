#pragma once

#include <QStringList>

namespace platform::ui {

/// Gathers the plain messages of a run into one list. While it lives, the
/// messages shown through the process's service are kept instead, each line
/// once; every other call reaches the service as before. When it goes, the
/// service is put back and the lines are shown as one message; a list made
/// inside another one joins the outer list. Made and dropped on the main
/// thread, outside any call of the service.
class MessageList
{
public:
    MessageList();
    ~MessageList();
    MessageList(const MessageList &) = delete;
    MessageList &operator=(const MessageList &) = delete;

private:
    class Gathering;
    QStringList mTexts;
};

} // namespace platform::ui
