#pragma once

#include <linux/capability.h>

// While it lives, permission bits bind this thread as they bind any user,
// also when the tests run as root: a file of mode 0 cannot be read, as
// another user's private file cannot.
class NoFileOverride
{
public:
    NoFileOverride();
    ~NoFileOverride();
    NoFileOverride(const NoFileOverride&) = delete;
    NoFileOverride& operator=(const NoFileOverride&) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_old[_LINUX_CAPABILITY_U32S_3]{};
    bool m_changed = false;
};
