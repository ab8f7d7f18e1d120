/*
 * Drops two capabilities from the calling thread's effective set and puts the saved sets back at
 * destruction, which must happen on the same thread.
 */
#include "tests/support/NoFileOverride.h"

#include <sys/syscall.h>
#include <unistd.h>

NoFileOverride::NoFileOverride()
{
    m_header.version = _LINUX_CAPABILITY_VERSION_3;
    m_header.pid = 0; // this thread
    if (syscall(SYS_capget, &m_header, m_old) != 0)
        return;
    __user_cap_data_struct now[_LINUX_CAPABILITY_U32S_3];
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        now[i] = m_old[i];
    // The permitted set stays whole, which lets the destructor raise these bits again.
    now[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    m_changed = syscall(SYS_capset, &m_header, now) == 0;
}

NoFileOverride::~NoFileOverride()
{
    if (m_changed)
        syscall(SYS_capset, &m_header, m_old);
}
