#include "platform/JavaBridgeConfig.h"

JavaBridgeConfig& JavaBridgeConfig::current()
{
    static JavaBridgeConfig config;
    return config;
}
