/// The column of light over a chain post, put out once the post is broken, so that columns stand
/// only over the posts still to be found.
#pragma once

#include "platform/scene/component.h"

class ZincirDiregi;

class DirekIsareti : public Component {
public:
    Ref<ZincirDiregi> direk;
    Ref<Object> isin;          ///< The column, which narrows away and is hidden.
    float sonmeSuresi = 0.8f;  ///< Seconds that it takes.

private:
    /// Over a post that stands broken from the start, as on a level started beyond its gate, the
    /// column is out from the first frame.
    void onStart() override;
    void onUpdate() override;
    Sequence Son();
};
