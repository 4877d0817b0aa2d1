#include "geometry/constructions/construction.h"

void construction::carry_pending()
{
    was_defined = defined;
    defined = false;
}

void construction::evaluate_step()
{
    if (ready())
    {
        evaluate();
        post_evaluate();
    }
    else
        carry_pending();
}

void construction::record_defined()
{
    was_defined = defined;
    defined = true;
}

void construction::record_unmet()
{
    carry_pending();
    unmet = true;
}
