window.adRan = true;
document.getElementById('banner').textContent = 'Advertisement: the advertising host answered';
