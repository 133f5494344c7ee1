#include "CopySession.h"

#include "atl/ThreadSlot.h"

namespace {

struct RunningSessionSlot;
struct JoinGrantSlot;
using RunningSession = ThreadSlot<RunningSessionSlot, CopySession>;
using Granted = ThreadSlot<JoinGrantSlot, const void>;

}  // namespace

CopySession::CopySession(const void* object) noexcept
    : m_outer(RunningSession::Get()), m_started(!m_outer || !object || Granted::Get() != object)
{
    if (m_started)
        RunningSession::Set(this);
    else
        Granted::Set(nullptr);
}

CopySession::~CopySession()
{
    if (m_started)
        RunningSession::Set(m_outer);
}

CopySession* CopySession::Current() noexcept
{
    return RunningSession::Get();
}

CopySession::JoinGrant::JoinGrant(const void* object) noexcept : m_previous(Granted::Get())
{
    Granted::Set(object);
}

CopySession::JoinGrant::~JoinGrant()
{
    Granted::Set(m_previous);
}
