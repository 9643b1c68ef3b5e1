/*
 * Makes the runner whenever the kept reference is empty, else returns that same one.
 */
#include "feedback/sound/cila_runner.h"

Ref<CilaRunner> CilaRunner::I()
{
    static Ref<CilaRunner> ins;
    if (!ins)
        ins = Object::create("CilaRunner")->add<CilaRunner>();
    return ins;
}
