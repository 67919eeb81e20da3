/*
 * Runs FcInit on a thread of its own when fontconfig is built in.
 */
#include "shell/font_cache_warm_up.h"

#ifdef ORVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontCacheWarmUp::FontCacheWarmUp()
{
#ifdef ORVANE_HAVE_FONTCONFIG
    m_thread = std::thread([] { FcInit(); });
#endif
}

void FontCacheWarmUp::Finish()
{
    // False without fontconfig or once joined.
    if (m_thread.joinable())
        m_thread.join();
}
