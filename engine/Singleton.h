// The one-object-per-type template: T derives publicly from Singleton<T> and overrides
// singletonInit(). The object is made by the first setup() and lives until the process ends.
#pragma once

template <class T>
class Singleton {
public:
    static T* instance;  // the one object; null until the first setup()

    // Makes the object with T's default constructor and calls its singletonInit() when there is
    // none yet; otherwise does nothing. Call it right before each use of instance.
    static void setup() {
        if (instance == nullptr) {
            instance = new T();
            instance->singletonInit();
        }
    }

    virtual void singletonInit() = 0;  // runs once, right after the object is made
    virtual void singletonDestroy() {}

protected:
    Singleton() = default;
    // Instances are never deleted through this base, so it needs no virtual destructor.
    ~Singleton() = default;
};

// Constant-initialised, so setup() works from static initialisers too.
template <class T>
T* Singleton<T>::instance = nullptr;
