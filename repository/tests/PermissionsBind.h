#pragma once

// Permission bits bind a test as they bind any user: the overrides root has
// (reading, writing and owning files whatever their bits say) are set aside
// on the calling thread for the life of the scope. Nothing changes for a
// test run by anyone else, or for any other thread.

#include <initializer_list>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PermissionsBind
{
public:
    PermissionsBind()
    {
        header.version = _LINUX_CAPABILITY_VERSION_3;
        header.pid = 0;
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[capability / 32].effective &= ~(1u << (capability % 32));
        changed = ::syscall(SYS_capset, &header, lowered) == 0;
    }
    ~PermissionsBind()
    {
        if (changed)
            ::syscall(SYS_capset, &header, saved);
    }
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    bool changed = false;
};
