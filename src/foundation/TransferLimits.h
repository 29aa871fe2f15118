// How long a transfer may wait on its server before it fails, as a broken
// connection does: connecting (with the TLS or SSH handshake and the FTP
// greeting and login), an answer to a command, and a stretch in which no
// byte moves. The defaults hold for every transfer the factories make
// (CreateFileUpload, CreateFileDownload); tests set them short.
#pragma once

struct TransferLimits
{
    long connectSeconds = 30;
    long answerSeconds = 60;
    long stallSeconds = 60;

    // The limits new transfers get. GUI thread only: the factories run there.
    static const TransferLimits& GetDefault();
    static void SetDefault(const TransferLimits& limits);
};
