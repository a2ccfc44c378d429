#pragma once

// The advertisement-user controller (`UserAdControl`) lives with the platform bridge, above
// the game's libraries. The game reaches the two daily values it resets through this
// interface; the controller installs itself when it is created.
class UserAdControlService {
public:
    virtual ~UserAdControlService();

    // The installed controller, or null while none exists.
    static UserAdControlService* getInstalled();
    // Installs a controller (null removes it). Not owned.
    static void install(UserAdControlService* service);

    virtual bool getIsFirstShowFull() const = 0;
    virtual void setIsFirstShowFull(bool value) = 0;
    virtual int getEveryDayRevialTimes() const = 0;
    virtual void setEveryDayRevialTimes(int value) = 0;
};
