# Sourced by the scripts: what the machines here need to run the web engine.
# As root the web engine's sandbox cannot start; the scripts (never the product)
# turn it off there, and leave out the GPU, which these machines lack.
if [ "$(id -u)" -eq 0 ]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
